#pragma once

#include "core/game/ad_placement.h"
#include "core/game/game_state.h"
#include "engine/canvas/button.h"
#include "engine/time/task.h"
#include "menu/store/ad_timer.h"
#include "services/purchasing/iap_product.h"
#include "ui/labels/setting_labels.h"

namespace tavrin {

class RewardedAdButton;

/// Something in the store that gives coins or hints. It follows by itself whether the store is the current screen.
class StoreButton : public Component, public virtual IReset {
 public:
  struct Parts {
    Button* button = nullptr;
    std::vector<BaseAmountLabel*> rewardLabels;
  };

  virtual void Init();
  void ResetObject() override;
  virtual void Shown() = 0;
  virtual void Hidden() {}

 protected:
  explicit StoreButton(Parts parts) : parts(std::move(parts)) {}

  virtual Task<> Clicked() = 0;
  /// By the shop's settings as they are now.
  virtual IAPRewards Rewards() const = 0;

 private:
  void ScreenChanged(MenuScreen from, MenuScreen to);

  Parts parts;
};

/// Gives its reward for a watched ad, and then rests.
class AdsButton : public StoreButton {
 public:
  struct Config {
    Parts parts;
    AdPlacement placement{};
    RewardedAdButton* rewardedAdButton = nullptr;
    AdTimer* adTimer = nullptr;
  };

  explicit AdsButton(const Config& config) : StoreButton(config.parts), config(config) {}

  AdPlacement Placement() const { return config.placement; }

  void Init() override;
  void ResetObject() override;
  void Shown() override;
  void Hidden() override;

 private:
  Task<> Clicked() final;

  Config config;
};

/// Sells one product. A product that is sold only once leaves the shelf when it is owned.
class IAPButton : public StoreButton {
 public:
  struct Config {
    Parts parts;
    IAPProduct iapProduct{};
    std::vector<TextLabel*> costLabels;
  };

  explicit IAPButton(const Config& config) : StoreButton(config.parts), config(config) {}

  IAPProduct Product() const { return config.iapProduct; }

  void Shown() override;

 private:
  Task<> Clicked() final;

  Config config;
};

/// A button of that family which gives these kinds of reward, in this order, with one setting for the amount of each.
template <class Family, IAPRewardType... kTypes>
class RewardButton final : public Family {
 public:
  using Amounts = std::array<IntGameSetting*, sizeof...(kTypes)>;

  RewardButton(const typename Family::Config& config, const Amounts& amounts) : Family(config), amounts(amounts) {}

 private:
  IAPRewards Rewards() const override {
    IAPRewards rewards;
    auto amount = amounts.begin();
    (rewards.AddReward(kTypes, (*amount++)->GetValue()), ...);
    return rewards;
  }

  Amounts amounts;
};

using CoinAdButton = RewardButton<AdsButton, IAPRewardType::Coins>;
using HintAdButton = RewardButton<AdsButton, IAPRewardType::Hints>;
using CoinIAPButton = RewardButton<IAPButton, IAPRewardType::Coins>;
using HintIAPButton = RewardButton<IAPButton, IAPRewardType::Hints>;
using StarterPackIAPButton = RewardButton<IAPButton, IAPRewardType::Coins, IAPRewardType::Hints>;

}  // namespace tavrin
