/*
 * Turns settings into label text: a float is rounded to a set number of digits, and an amount is
 * put into a localized text. Amount labels also listen for a change of language from `Init` to
 * `ResetObject`, since that would change their text while the setting stays the same.
 */
#include "ui/labels/setting_labels.h"

#include "core/signals/interface_signals.h"
#include "ui/localization/keys.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

std::string FloatGameSettingLabel::ValueText() const {
  // With two digits, 0.125 becomes 12.5, then 12, then 0.12.
  const double scale = std::pow(10.0, digitsAfterDot);
  // Adding zero turns a negative zero into a plain one.
  return fmt::format("{}", std::nearbyint(CurrentValue() * scale) / scale + 0.0);
}

void BaseAmountLabel::Init() {
  SettingLabel::Init();
  Signal::Get<GameLanguageChanged>().AddListener(this, &BaseAmountLabel::UpdateLabel);
}

void BaseAmountLabel::ResetObject() {
  SettingLabel::ResetObject();
  Signal::Get<GameLanguageChanged>().RemoveListener(this, &BaseAmountLabel::UpdateLabel);
}

void BaseAmountLabel::UpdateLabel() {
  Label().SetText(LocalizationManager::GetTextFormat(key, {std::to_string(CurrentValue())}));
}

CointAmountLabel::CointAmountLabel(TextLabel& label, IGameSetting<int>& amount)
    : BaseAmountLabel(label, amount, Keys::Common_Number_CoinAmount) {}

HintAmountLabel::HintAmountLabel(TextLabel& label, IGameSetting<int>& amount)
    : BaseAmountLabel(label, amount, Keys::Common_Number_HintAmount) {}

}  // namespace tavrin
