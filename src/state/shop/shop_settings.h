#pragma once

#include "core/data/json_field.h"
#include "core/settings/iap_rewards.h"

namespace tavrin {

/// What is sold and offered, and how often. The numbers come from `tuning/shop.json`, and remote configuration may
/// replace them at any time.
class ShopSettings final {
  IntGameSetting Tuned(const char* name) const { return {name, tuning[name].AtLeast(0)}; }
  JsonField tuning = LoadTuning("shop");

 public:
  /// What the store's products give.
  IntGameSetting coinPack1Reward = Tuned("coinPack1Reward");
  IntGameSetting coinPack2Reward = Tuned("coinPack2Reward");
  IntGameSetting coinPack3Reward = Tuned("coinPack3Reward");
  IntGameSetting coinPackPopupReward = Tuned("coinPackPopupReward");
  IntGameSetting coinPackBannerReward = Tuned("coinPackBannerReward");
  IntGameSetting hintPack1Reward = Tuned("hintPack1Reward");
  IntGameSetting hintPack2Reward = Tuned("hintPack2Reward");
  IntGameSetting hintPack3Reward = Tuned("hintPack3Reward");
  IntGameSetting hintPackBannerReward = Tuned("hintPackBannerReward");
  IntGameSetting starterPack1CoinReward = Tuned("starterPack1CoinReward");
  IntGameSetting starterPack1HintReward = Tuned("starterPack1HintReward");

  /// What the store's two ads give, and the minutes for which each then rests.
  IntGameSetting shopCoinReward = Tuned("shopCoinReward");
  IntGameSetting shopCoinCooldown = Tuned("shopCoinCooldown");
  IntGameSetting shopHintReward = Tuned("shopHintReward");
  IntGameSetting shopHintCooldown = Tuned("shopHintCooldown");

  /// The coins that buy hints when there are none left, and how many they buy.
  IntGameSetting buyHintCost = Tuned("buyHintCost");
  IntGameSetting hintRewardCount = Tuned("hintRewardCount");
  /// The same for hearts.
  IntGameSetting buyHeartCost = Tuned("buyHeartCost");
  IntGameSetting heartRewardCount = Tuned("heartRewardCount");

  /// The closed ads between two chances of an offer.
  IntGameSetting noAdsPopupFrequency = Tuned("noAdsPopupFrequency");

  /// The packs between two requests for a rating, and how often the first may be repeated.
  IntGameSetting rateUsFrequency = Tuned("rateUsFrequency");
  IntGameSetting rateUsMaxShowCount = Tuned("rateUsMaxShowCount");

  /// What was last bought or earned, for the popup that shows it.
  IAPRewardGameSetting iapReward;

  /// The latest store transactions that were granted. They share a save file with the wallet.
  BaseGameSetting<std::vector<std::string>> grantedTransactions;
  bool WasGranted(const std::string& transactionId) const;
  void RecordGranted(std::string transactionId);
};

inline ShopSettings& Shop() { return PerRun<ShopSettings>(); }

}  // namespace tavrin
