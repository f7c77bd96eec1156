/*
 * Looks the themes up by name once, in `InitManager`, and afterwards only picks among the stored
 * pointers. The table is filled before the listener that reads it is added, and `ResetObject`
 * takes that listener away again.
 */
#include "state/themes/difficulty_based_theme_changer.h"

#include "core/signals/application_signals.h"
#include "state/progress/level_pack_manager.h"
#include "state/themes/theme_manager.h"

namespace tavrin {

const ColorThemeConfig* DifficultyBasedThemeChanger::GetColorTheme(PackDifficulty difficulty) const {
  return IsDefined(difficulty) ? themes[static_cast<std::size_t>(difficulty)] : nullptr;
}

void DifficultyBasedThemeChanger::InitManager() {
  const JsonField file = LoadTuning("difficulty_themes");
  // The difficulty is the index, so the values must run from 0 without gaps.
  for (const auto& [difficulty, name] : kEnumNames<PackDifficulty>) {
    themes[static_cast<std::size_t>(difficulty)] = &ThemeDatabase::Get().ColorThemes().NamedBy(file[name]);
  }
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) {
    if (state != GameState::InMenu) return;
    if (ThemeManager::ColorTheme().IsSelected(ThemeDatabase::Get().ColorBlindTheme())) return;
    // An undefined difficulty leaves the current theme selected.
    if (const auto* theme = GetColorTheme(LevelPackManager::GetLatestLevelPackInfo().Difficulty()))
      ThemeManager::ColorTheme().Select(*theme);
  });
}

void DifficultyBasedThemeChanger::ResetObject() { Signal::Get<GameStateSignal>().RemoveListeners(this); }

}  // namespace tavrin
