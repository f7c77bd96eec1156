/*
 * Works out the theme to draw with and announces changes of it. A choice travels from the saved
 * setting through its ThemeClass to UpdateTheme(), which raises the signal.
 */
#include "state/themes/theme_manager.h"

#include "core/signals/interface_signals.h"

namespace tavrin {

// A theme set by hand wins if both its halves are there. Otherwise the saved indices are read
// directly, which also works before the manager exists.
Theme ThemeManager::CurrentTheme() {
  if (Instance() && !Instance()->currentTheme.IsEmpty()) return Instance()->currentTheme;
  const ThemeDatabase& database = ThemeDatabase::Get();
  return {&database.PatternTheme().GetTheme(ThemeSelection().selectedPattern.GetValue()),
          &database.ColorThemes().GetTheme(ThemeSelection().selectedColor.GetValue())};
}

void ThemeManager::ResetObject() {
  if (colorTheme) colorTheme->OnChanged.RemoveListener(this, &ThemeManager::UpdateTheme);
  if (patternTheme) patternTheme->OnChanged.RemoveListener(this, &ThemeManager::UpdateTheme);
}

void ThemeManager::InitManager() {
  const ThemeDatabase& database = ThemeDatabase::Get();
  colorTheme.emplace("Color Theme", database.ColorThemes(), ThemeSelection().selectedColor);
  patternTheme.emplace("Pattern Theme", database.PatternTheme(), ThemeSelection().selectedPattern);
  colorTheme->OnChanged.AddListener(this, &ThemeManager::UpdateTheme);
  patternTheme->OnChanged.AddListener(this, &ThemeManager::UpdateTheme);

  Signal::Get<ThemeInitializedSignal>().Dispatch();
  ThemeInitializedSignal::SetTriggered();
}

// The theme set by hand is dropped first, so that listeners asking for CurrentTheme() get the new
// choice.
void ThemeManager::UpdateTheme() {
  currentTheme = {};
  Signal::Get<ThemeChangedSignal>().Dispatch();
}

}  // namespace tavrin
