#pragma once

#include "engine/scene/template.h"
#include "menu/popups/offers/banner_offers.h"
#include "menu/popups/out_of_time/keep_playing_buttons.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Offers more time when the clock has run out: for nothing, for coins or for an advertisement.
class OutOfTimePopup final : public PopupBase {
 public:
  /// It closes with the time flying to the clock.
  static constexpr AnimatorParameter ANIM_EXTRA_TIME{"ExtraTime"};

  struct Config {
    PopupCurrencyLabel* coinLabel = nullptr;
    Button* exitButton = nullptr;
    KeepPlayingCoinButton* reviveButtonFree = nullptr;
    KeepPlayingCoinButton* reviveButtonPaid = nullptr;
    KeepPlayingAdButton* reviveAdButton = nullptr;
    std::vector<TextLabel*> extraTimeLabels;
    LocalizedFormatText* extraTimeDescriptionLabel = nullptr;
    CoinBannerOffer* coinBannerOffer = nullptr;
  };

  OutOfTimePopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  void CheckBannerOffer();
  void HideWithExtraTime();
  void Exit();

 private:
  std::array<Reviver*, 3> Revivers() const {
    return {config.reviveAdButton, config.reviveButtonPaid, config.reviveButtonFree};
  }

  Config config;
};

Template<OutOfTimePopup> OutOfTimePopupTemplate();

}  // namespace tavrin
