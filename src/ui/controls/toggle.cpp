/*
 * Draws a switch and ties it to a button and a setting. A click changes only the setting. Its
 * change event then leads through `UpdateToggleValue` to `ChangeToggle`, so the picture moves the
 * same way whoever changed the value.
 */
#include "ui/controls/toggle.h"

#include "core/animation/animation_settings.h"
#include "core/signals/interface_signals.h"
#include "engine/time/tween.h"
#include "ui/theme/palette.h"

namespace tavrin {

void Toggle::Init(bool initialState) {
  toggleValue = initialState;
  // A tween still running from earlier use would overwrite the colour and position set below.
  StopTweens();
  config.background->SetColor(BackgroundColor());
  config.switchTransform->SetAnchoredPosition({KnobX(), config.switchTransform->AnchoredPosition().y});
  Signal::Get<ThemeChangedSignal>().AddListener(this, &Toggle::ThemeChanged);
}

void Toggle::ResetObject() {
  StopTweens();
  Signal::Get<ThemeChangedSignal>().RemoveListener(this, &Toggle::ThemeChanged);
}

void Toggle::ChangeToggle(bool value) {
  // Stores the value and compares it with the old one in one step. An equal value returns early
  // and lets a running slide finish.
  if (std::exchange(toggleValue, value) == value) return;
  StopTweens();
  Tween::Tint(*config.background, BackgroundColor(), config.switchMoveTime);
  Tween::MoveX(*config.switchTransform, KnobX(), config.switchMoveTime);
}

void Toggle::ThemeChanged() {
  // Stops the background's tween alone, so a knob in mid-slide still arrives.
  Tween::KillAll(*config.background);
  Tween::Tint(*config.background, BackgroundColor(), AnimationConstants::COLOR_TRANSITION_TIME);
}

void Toggle::StopTweens() const {
  Tween::KillAll(*config.background);
  Tween::KillAll(*config.switchTransform);
}

Color Toggle::BackgroundColor() const { return ToColor(toggleValue ? config.onColor : config.offColor); }

// The knob's x is measured from the parent's left edge: in a parent 80 wide it is 0 when off and
// 80 when on.
float Toggle::KnobX() const { return toggleValue ? config.switchTransform->ParentRect()->Width() : 0; }

void BaseToggleButton::Init() {
  toggle.Init(GetValueForToggle());
  button.OnClick().AddListener(this, &BaseToggleButton::Clicked);
}

void BaseToggleButton::ResetObject() {
  toggle.ResetObject();
  button.OnClick().RemoveListener(this, &BaseToggleButton::Clicked);
}

void BoolGameSettingToggleButton::Init() {
  // The base has already shown the current value, so the listener has only later changes to
  // handle.
  BaseToggleButton::Init();
  setting.OnChange.AddListener(this, &BoolGameSettingToggleButton::OnSettingChanged);
}

void BoolGameSettingToggleButton::ResetObject() {
  BaseToggleButton::ResetObject();
  setting.OnChange.RemoveListener(this, &BoolGameSettingToggleButton::OnSettingChanged);
}

}  // namespace tavrin
