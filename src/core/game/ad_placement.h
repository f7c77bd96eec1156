#pragma once

#include "core/data/enum_names.h"

namespace tavrin {

namespace Ads {

enum class AdType { Interstitial, Rewarded, Banner };
TAVRIN_ENUM_NAMES(AdType, Interstitial, Rewarded, Banner)

}  // namespace Ads

/// Where in the game an ad is asked for. Those from 10000 on are rewarded.
enum class AdPlacement {
  MissionComplete = 0,
  LevelQuit = 1,
  ScoreScreenContinue = 2,
  GetGameplayHint = 10000,
  GameplayRevive = 10001,
  Building_2X_Reward = 10100,
  OutOfHearts_BuyHeart = 10200,
  StoreCoin = 11000,
  StoreHint = 11100,
};
TAVRIN_ENUM_NAMES(AdPlacement, MissionComplete, LevelQuit, ScoreScreenContinue, GetGameplayHint, GameplayRevive,
                  Building_2X_Reward, OutOfHearts_BuyHeart, StoreCoin, StoreHint)

inline namespace AdPlacementExtensions {

constexpr Ads::AdType ToAdType(AdPlacement placement) {
  return placement >= AdPlacement::GetGameplayHint ? Ads::AdType::Rewarded : Ads::AdType::Interstitial;
}

/// The name that the ad service and analytics know it by.
constexpr std::string_view ToStringCached(AdPlacement placement) {
  for (const auto& entry : kEnumNames<AdPlacement>) {
    if (entry.value == placement) return entry.name;
  }
  return {};
}

}  // namespace AdPlacementExtensions

struct ShownAdInfo {
  static ShownAdInfo Intersitial(AdPlacement placement) { return {Ads::AdType::Interstitial, placement, true}; }
  static ShownAdInfo Rewarded(AdPlacement placement, bool completed) {
    return {Ads::AdType::Rewarded, placement, completed};
  }

  Ads::AdType adType = Ads::AdType::Interstitial;
  AdPlacement adPlacement = AdPlacement::MissionComplete;
  /// The reward was earned. Always true of an interstitial.
  bool isCompleted = false;
};

}  // namespace tavrin
