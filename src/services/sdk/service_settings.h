#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// Which outside services are ready, and the game's accounts with them, from `tuning/services.json`.
struct ServiceSettings {
  ServiceSettings();

  BoolGameSetting adsInitialized;
  BoolGameSetting cloudInitialized;

  std::string adPlatform;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  std::string attributionAppToken;
};

inline ServiceSettings& Services() { return PerRun<ServiceSettings>(); }

}  // namespace tavrin
