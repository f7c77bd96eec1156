/*
 * Declares the hearts popup and its two buy buttons, one for coins and one for an ad. The popup
 * merely points to its widgets through Config, and passes its own Init, Show and ResetObject on to
 * the buttons.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "menu/popups/offers/banner_offers.h"
#include "menu/popups/offers/rewarded_ad_button.h"
#include "menu/town_hud/hearts_label.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

// Both buttons lead on to the start of the next pack.

class BuyHeartsCoinButton final : public Component, public virtual IReset {
 public:
  BuyHeartsCoinButton(Button& button, TextLabel& costLabel, TextLabel& rewardLabel)
      : button(button), costLabel(costLabel), rewardLabel(rewardLabel) {}

  // Attaches the click listener and sets the popup named in each purchase, so it must run before
  // the button is used.
  void Init(PopupScreen parentScreen);
  void ResetObject() override;
  // Writes the current price and reward; the popup calls it on each opening.
  void Showing();
  void BuyHearts();

 private:
  Button& button;
  TextLabel& costLabel;
  TextLabel& rewardLabel;
  PopupScreen parentPopup{};
};

class BuyHeartsAdButton final : public AdOfferButton {
 public:
  static constexpr AdPlacement PLACEMENT = AdPlacement::OutOfHearts_BuyHeart;

  explicit BuyHeartsAdButton(Button& button) : AdOfferButton(button, PLACEMENT) {}

 private:
  void GiveReward() override;
};

/// Sells hearts: as `OutOfHearts` to a player who cannot start a pack, as `BuyMoreHearts` to one who tapped the
/// counter.
class OutOfHeartsPopup final : public PopupBase {
 public:
  // The template fills these before the popup is made, and the methods use them without null
  // checks.
  struct Config {
    BuyHeartsAdButton* adButton = nullptr;
    BuyHeartsCoinButton* coinButton = nullptr;
    HeartsLabel* heartsLabel = nullptr;
    PopupCurrencyLabel* coinLabel = nullptr;
    Button* exitButton = nullptr;
    AudioSource* closeSound = nullptr;
    CoinBannerOffer* bannerOffer = nullptr;
  };

  OutOfHeartsPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  void CheckBannerOffer();
  void ExitClicked();
  // Runs on every heart signal, shown or hidden.
  void HeartsValueChanged();

 private:
  Config config;
};

Template<OutOfHeartsPopup> OutOfHeartsPopupTemplate();
Template<OutOfHeartsPopup> BuyMoreHeartsPopupTemplate();

}  // namespace tavrin
