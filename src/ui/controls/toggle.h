#pragma once

#include "core/animation/tween_param_set.h"
#include "core/game/colors.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"

namespace tavrin {

/// The picture of a switch: a sliding knob over a background in one of two theme colours.
class Toggle final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Anchored to its parent's left edge. It slides from there to the right edge.
    UIRect* switchTransform = nullptr;
    Image* background = nullptr;
    ColorPallet onColor = ColorPallet::UI_ButtonCompleted;
    ColorPallet offColor = ColorPallet::UI_LightestGrey;
    TweenParamSet switchMoveTime{0.18f, Ease::OutBack};
  };

  explicit Toggle(const Config& config) : config(config) {}

  void Init(bool initialState);
  void ResetObject() override;

  bool ToggleValue() const { return toggleValue; }
  /// Without changing the picture.
  void SetToggleValue(bool value) { toggleValue = value; }
  void ChangeToggle(bool value);

 private:
  void ThemeChanged();
  void StopTweens() const;
  Color BackgroundColor() const;
  float KnobX() const;

  Config config;
  bool toggleValue = false;
};

/// Binds a toggle to a button and to a value.
class BaseToggleButton : public Component, public virtual IReset {
 public:
  BaseToggleButton(Button& button, Toggle& toggle) : button(button), toggle(toggle) {}

  virtual void Init();
  void ResetObject() override;

 protected:
  virtual bool GetValueForToggle() const = 0;
  virtual void Clicked() = 0;
  void UpdateToggleValue() { toggle.ChangeToggle(GetValueForToggle()); }

 private:
  Button& button;
  Toggle& toggle;
};

/// Flips a setting, and follows it whoever changes it.
class BoolGameSettingToggleButton : public BaseToggleButton {
 public:
  BoolGameSettingToggleButton(Button& button, Toggle& toggle, IGameSetting<bool>& setting)
      : BaseToggleButton(button, toggle), setting(setting) {}

  void Init() override;
  void ResetObject() override;

 protected:
  bool GetValueForToggle() const override { return setting.GetValue(); }
  void Clicked() override { setting.SetValue(!setting.GetValue()); }

 private:
  void OnSettingChanged() { UpdateToggleValue(); }

  IGameSetting<bool>& setting;
};

}  // namespace tavrin
