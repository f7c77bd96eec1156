#pragma once

#include "services/ads/ad_settings.h"

// Both gates are shut when they are made, and shut again when an ad starts.

namespace tavrin {

/// Opens after some seconds of game time.
class InterstitialTimer final : public Tracked {
 public:
  explicit InterstitialTimer(const AdSettingsGameSetting& adSettingValue);
  bool CanShowInterstitial() const;

 private:
  void OnAdStarted(AdPlacement placement);

  const AdSettingsGameSetting& adSettingValue;
  double lastInterstitialTime;
};

/// Opens after some starts of a pack.
class InterstitialLevelPackCounter final : public Tracked {
 public:
  explicit InterstitialLevelPackCounter(const AdSettingsGameSetting& adSettingValue);
  bool CanShowInterstitial() const { return levelCounter >= adSettingValue.GetValue().minMissionsBetweenAds; }

 private:
  void UsedHeart() { ++levelCounter; }
  void OnAdStarted(AdPlacement placement);

  const AdSettingsGameSetting& adSettingValue;
  int levelCounter = 0;
};

}  // namespace tavrin
