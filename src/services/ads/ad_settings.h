#pragma once

#include <algorithm>
#include <vector>

#include "core/game/ad_placement.h"
#include "core/settings/game_setting.h"

namespace tavrin {

/// Which gates hold interstitials back. Any other value applies neither.
enum class InterstitialAdMode { TimeBased, MissionBased, Both };
TAVRIN_ENUM_NAMES(InterstitialAdMode, TimeBased, MissionBased, Both)

/// When ads may be shown.
struct AdSettings {
  bool adsEnabled = true;
  /// A pack number, which starts at 1.
  int startInterstitialsAtLevel = 4;
  InterstitialAdMode intersitialAdMode = InterstitialAdMode::TimeBased;
  int minSecBetweenInterstitials = 60;
  int minMissionsBetweenAds = 3;
  bool rewardedAdResetsInterstitialTimer = true;
  std::vector<AdPlacement> enabledPlacements;

  /// Whether a button for this placement should appear at all.
  bool IsPlacementEnabled(AdPlacement placement) const {
    return adsEnabled && std::ranges::count(enabledPlacements, placement) > 0;
  }
  bool InterMode_TimeBased() const {
    return intersitialAdMode == InterstitialAdMode::TimeBased || intersitialAdMode == InterstitialAdMode::Both;
  }
  bool InterMode_LevelBased() const {
    return intersitialAdMode == InterstitialAdMode::MissionBased || intersitialAdMode == InterstitialAdMode::Both;
  }
  bool RestartsInterstitialGates(AdPlacement started) const {
    return ToAdType(started) == Ads::AdType::Interstitial || rewardedAdResetsInterstitialTimer;
  }

  void Fields(auto& field) {
    field("adsEnabled", adsEnabled);
    field("startInterstitialsAtLevel", startInterstitialsAtLevel);
    field("intersitialAdMode", intersitialAdMode);
    field("minSecBetweenInterstitials", minSecBetweenInterstitials);
    field("minMissionsBetweenAds", minMissionsBetweenAds);
    field("rewardedAdResetsInterstitialTimer", rewardedAdResetsInterstitialTimer);
    field("enabledPlacements", enabledPlacements);
  }
};
using AdSettingsGameSetting = BaseGameSetting<AdSettings>;

/// From `tuning/ads.json`, until remote configuration replaces it.
AdSettingsGameSetting& AdSettingsValue();

}  // namespace tavrin
