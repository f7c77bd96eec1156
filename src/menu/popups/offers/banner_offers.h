#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"
#include "engine/time/task.h"
#include "services/purchasing/iap_product.h"
#include "ui/kit/piece.h"

namespace tavrin {

class Animator;

/// A product on a card under another popup, which decides when it is there.
class BaseBannerOffer : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the bool "Shown".
    Animator* animator = nullptr;
    Button* button = nullptr;
    std::vector<TextLabel*> costLabels;
    TextLabel* rewardLabel = nullptr;
  };

  explicit BaseBannerOffer(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void Show();
  void Hide();
  void SetShown(bool shown) { shown ? Show() : Hide(); }
  Task<> Clicked();

  /// The product is granted, and its success popup has been closed.
  Event<> OnIAPBought;

 private:
  virtual IAPProduct Product() const = 0;

  Config config;
};

class CoinBannerOffer final : public BaseBannerOffer {
 public:
  using BaseBannerOffer::BaseBannerOffer;

 private:
  IAPProduct Product() const override { return IAPProduct::CoinPack_Banner; }
};

class HintBannerOffer final : public BaseBannerOffer {
 public:
  using BaseBannerOffer::BaseBannerOffer;

 private:
  IAPProduct Product() const override { return IAPProduct::HintPack_Banner; }
};

/// For the footer of a dialog. They take no room while they are hidden.
kit::Piece CoinBanner();
kit::Piece HintBanner();

}  // namespace tavrin
