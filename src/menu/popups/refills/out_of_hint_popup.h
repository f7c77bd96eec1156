#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "menu/popups/offers/banner_offers.h"
#include "menu/popups/offers/rewarded_ad_button.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

// Both buttons close the popup, and a moment later have the level use one of the new hints.

class BuyHintButton final : public Component, public virtual IReset {
 public:
  BuyHintButton(Button& button, TextLabel& costLabel, LocalizedFormatText& rewardLabel)
      : button(button), costLabel(costLabel), rewardLabel(rewardLabel) {}

  void Init();
  void ResetObject() override;
  void Showing();
  void BuyHints();

 private:
  Button& button;
  TextLabel& costLabel;
  LocalizedFormatText& rewardLabel;
  Tween delayTween;
};

class BuyHintAdButton final : public AdOfferButton {
 public:
  static constexpr AdPlacement PLACEMENT = AdPlacement::GetGameplayHint;

  explicit BuyHintAdButton(Button& button) : AdOfferButton(button, PLACEMENT) {}

  void ResetObject() override;

 private:
  void GiveReward() override;

  Tween delayTween;
};

/// Sells hints during a level, which is paused for as long as it shows.
class OutOfHintPopup final : public PopupBase {
 public:
  struct Config {
    PopupCurrencyLabel* coinLabel = nullptr;
    Button* exitButton = nullptr;
    AudioSource* closeSound = nullptr;
    BuyHintAdButton* buyAdButton = nullptr;
    BuyHintButton* buyHintButton = nullptr;
    HintBannerOffer* hintBannerOffer = nullptr;
  };

  OutOfHintPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;
  void ExitClicked();
  void HintBought();

 private:
  Config config;
};

Template<OutOfHintPopup> OutOfHintPopupTemplate();

}  // namespace tavrin
