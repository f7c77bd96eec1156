/*
 * Shows an amount of currency and counts towards a new one instead of jumping. `Init` shows the
 * stored value at once and subscribes to the setting and to three signals; `ResetObject` undoes
 * this and must mirror it. The signals carry a label type, and each handler ignores those meant
 * for other types.
 */
#include "ui/labels/currency_label.h"

#include "core/geometry/projection_extensions.h"
#include "core/signals/wallet_signals.h"

namespace tavrin {

void CurrencyLabel::Init() {
  autoUpdate = true;
  SetCurrentValue(StoredValue());
  config.currentSetting->OnChange.AddListener(this, &CurrencyLabel::CurrencyChanged);
  Signal::Get<SetCurrencyLabelValue>().AddListener(this, &CurrencyLabel::SetValue);
  Signal::Get<ForceUpdateCurrencyLabel>().AddListener(this, &CurrencyLabel::ForceUpdate);
  Signal::Get<SetCurrencyLabelAutoUpdate>().AddListener(this, &CurrencyLabel::OnSetAutoUpdate);
}

void CurrencyLabel::ResetObject() {
  // The tween's callback writes to this label, so it must not run on after the reset.
  animationTween.Kill();
  config.currentSetting->OnChange.RemoveListener(this, &CurrencyLabel::CurrencyChanged);
  Signal::Get<SetCurrencyLabelValue>().RemoveListener(this, &CurrencyLabel::SetValue);
  Signal::Get<ForceUpdateCurrencyLabel>().RemoveListener(this, &CurrencyLabel::ForceUpdate);
  Signal::Get<SetCurrencyLabelAutoUpdate>().RemoveListener(this, &CurrencyLabel::OnSetAutoUpdate);
}

void CurrencyLabel::SetAutoUpdate(bool on) {
  autoUpdate = on;
  // Changes that came in while this was off were ignored, so the label catches up now.
  if (on) AnimateToCurrentValue();
}

void CurrencyLabel::AnimateToValue(int target) {
  // The new count starts from the number on show: if a count from 100 to 200 is at 140 when 300
  // comes in, it goes on from 140.
  animationTween.Kill();
  animationTween =
      Tween::Value(this, CurrentValue(), target, config.animationParam, [this](int value) { SetCurrentValue(value); });
}

Vector2 CurrencyLabel::IconAnchoredPosition(const UIRect& other) const { return SwitchUIRect(IconTransfrom(), other); }

void CurrencyLabel::UpdateLabel() { Label().SetText(std::to_string(CurrentValue())); }

void CurrencyLabel::CurrencyChanged() {
  if (autoUpdate) AnimateToCurrentValue();
}

void CurrencyLabel::SetValue(CurrencyLabelType type, int value) {
  if (type != config.labelType) return;
  // A running count would overwrite the value at its next step.
  animationTween.Kill();
  SetCurrentValue(value);
}

void CurrencyLabel::ForceUpdate(CurrencyLabelType type) {
  // This works even while automatic updates are off.
  if (type == config.labelType) AnimateToCurrentValue();
}

void CurrencyLabel::OnSetAutoUpdate(CurrencyLabelType type, bool on) {
  if (type == config.labelType) SetAutoUpdate(on);
}

}  // namespace tavrin
