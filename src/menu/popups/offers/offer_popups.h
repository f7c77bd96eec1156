#pragma once

#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "menu/scene/init_list.h"
#include "services/purchasing/iap_product.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class TextLabel;

/// Offers one product for money.
class MonetizationPopup : public PopupBase {
 public:
  struct Config {
    Button* buyButton = nullptr;
    Button* closeButton = nullptr;
    AudioSource* closeSound = nullptr;
    std::vector<TextLabel*> costLabels;
    /// Its counters, and the labels that follow a setting.
    InitList labels;
  };

  MonetizationPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  Task<> ClickedBuy();
  void ClickedClose();

 private:
  virtual IAPProduct Product() const = 0;
  /// Whether it leads back to the popup on the return stack.
  virtual bool ShowLastPopup() const = 0;
  /// What analytics calls the purchase.
  virtual std::string AnalyticsItem() const { return ToString(Product()); }

  Config config;
};

/// Opens when the coins do not cover a price.
class CoinPackPopup final : public MonetizationPopup {
 public:
  CoinPackPopup(const PopupParts& parts, Config config, TextLabel& rewardLabel)
      : MonetizationPopup(parts, std::move(config)), rewardLabel(rewardLabel) {}

  void Show() override;

 private:
  IAPProduct Product() const override { return IAPProduct::CoinPack_Popup; }
  bool ShowLastPopup() const override { return true; }

  TextLabel& rewardLabel;
};

class StarterPack_1_Popup final : public MonetizationPopup {
 public:
  using MonetizationPopup::MonetizationPopup;

 private:
  IAPProduct Product() const override { return IAPProduct::StarterBundle_1; }
  bool ShowLastPopup() const override { return false; }
  std::string AnalyticsItem() const override { return "StarterPackPopup"; }
};

Template<CoinPackPopup> CoinPackPopupTemplate();
Template<StarterPack_1_Popup> StarterPackPopupTemplate();

}  // namespace tavrin
