#pragma once

#include <vector>

#include "core/settings/game_setting.h"

namespace tavrin {

enum class IAPRewardType { Coins = 1, Hints = 2 };
TAVRIN_ENUM_NAMES(IAPRewardType, Coins, Hints)

/// What a purchase or a shop reward grants.
class IAPRewards final {
 public:
  struct Reward {
    Reward() = default;
    Reward(IAPRewardType rewardType, int amount) : amount(amount), rewardType(rewardType) {}

    IAPRewardType RewardType() const { return rewardType; }
    int Amount() const { return amount; }

    friend bool operator==(const Reward&, const Reward&) = default;

    int amount = 0;
    IAPRewardType rewardType = IAPRewardType::Coins;
  };

  const std::vector<Reward>& Rewards() const { return rewards; }
  void AddReward(IAPRewardType type, int amount) { rewards.emplace_back(type, amount); }
  void Clear() { rewards.clear(); }

 private:
  std::vector<Reward> rewards;
};

/// The rewards of the purchase in progress. `Clear` and `Add` tell nobody.
class IAPRewardGameSetting final : public BaseGameSetting<IAPRewards> {
 public:
  void Clear() { GetValue().Clear(); }
  void Add(IAPRewardType type, int amount) { GetValue().AddReward(type, amount); }
};

}  // namespace tavrin
