#pragma once

#include "engine/audio/audio_source.h"
#include "ui/controls/toggle.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// A switch of a setting, with one sound for on and another for off.
class SettingsToggleButton final : public BoolGameSettingToggleButton {
 public:
  SettingsToggleButton(Button& button, Toggle& toggle, IGameSetting<bool>& setting, AudioSource& selectedSound,
                       AudioSource& deselectedSound)
      : BoolGameSettingToggleButton(button, toggle, setting),
        selectedSound(selectedSound),
        deselectedSound(deselectedSound) {}

 private:
  void Clicked() override;

  AudioSource& selectedSound;
  AudioSource& deselectedSound;
};

/// On while the colour-blind theme is the chosen one. Off goes back to the theme that it replaced in this run.
class ColorBlindToggleButton final : public BaseToggleButton {
 public:
  using BaseToggleButton::BaseToggleButton;

  void Init() override;
  void ResetObject() override;

 private:
  bool GetValueForToggle() const override;
  void Clicked() override;
  void ThemeUpdated() { UpdateToggleValue(); }

  int lastSelectedColorIndex = 0;
};

// Each binds one of the kit's three toggles. The owner starts the result, which `Into` gives as a `BaseToggleButton`.

kit::Piece SettingSwitch(const kit::Piece& toggle, IGameSetting<bool>& setting);
kit::Piece ColorBlindSwitch(const kit::Piece& toggle);

}  // namespace tavrin
