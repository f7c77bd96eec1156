/*
 * Handles clicks on two kinds of switch and attaches them to a kit toggle. A click changes the
 * setting or the theme first and then asks for the value again, so that the sound matches the new
 * state. The colour-blind switch keeps no flag: it compares the chosen theme with the database's,
 * and listens for theme changes from Init to ResetObject.
 */
#include "menu/settings/settings_toggles.h"

#include "core/audio/sounds.h"
#include "state/themes/theme_manager.h"

namespace tavrin {

void SettingsToggleButton::Clicked() {
  BoolGameSettingToggleButton::Clicked();
  (GetValueForToggle() ? selectedSound : deselectedSound).Play();
}

void ColorBlindToggleButton::Init() {
  BaseToggleButton::Init();
  lastSelectedColorIndex = 0;
  ThemeSelection().selectedColor.OnChange.AddListener(this, &ColorBlindToggleButton::ThemeUpdated);
}

void ColorBlindToggleButton::ResetObject() {
  BaseToggleButton::ResetObject();
  ThemeSelection().selectedColor.OnChange.RemoveListener(this, &ColorBlindToggleButton::ThemeUpdated);
}

bool ColorBlindToggleButton::GetValueForToggle() const {
  return ThemeManager::ColorTheme().IsSelected(ThemeDatabase::Get().ColorBlindTheme());
}

void ColorBlindToggleButton::Clicked() {
  auto& themes = ThemeManager::ColorTheme();
  if (GetValueForToggle()) {
    themes.Select(lastSelectedColorIndex);
  } else {
    // Read before the next line replaces the current theme. Until this has run the index is 0, so
    // switching off first selects theme 0.
    lastSelectedColorIndex = themes.FindIndex(themes.Current());
    themes.Select(ThemeDatabase::Get().ColorBlindTheme());
  }
  kit::PlayUiSound(GetValueForToggle() ? "ui/toggle_on" : "ui/toggle_off");
}

kit::Piece SettingSwitch(const kit::Piece& toggle, IGameSetting<bool>& setting) {
  // Holds the setting by reference, so the setting must outlive both the piece and the button.
  return toggle.Silent().Then([&setting](Object& object) {
    object.Add<SettingsToggleButton>(object.Get<Button>(), *object.FindInChildren<Toggle>(), setting,
                                     AddUiSound(object, "ui/toggle_on"), AddUiSound(object, "ui/toggle_off"));
  });
}

kit::Piece ColorBlindSwitch(const kit::Piece& toggle) {
  return toggle.Silent().Then([](Object& object) {
    object.Add<ColorBlindToggleButton>(object.Get<Button>(), *object.FindInChildren<Toggle>());
  });
}

}  // namespace tavrin
