#pragma once

#include "core/scenes/singleton.h"
#include "services/ads/ad_service.h"
#include "services/ads/interstitial_gates.h"

namespace tavrin {

/// Silences the game while an ad is on the screen.
class MuteWhenShowingAd final : public Tracked {
 public:
  explicit MuteWhenShowingAd(IAdService& adService);
};

/// Where every screen asks for ads. It grants nothing: the caller does, for a result that `IsCompleted`.
class AdsManager final : public Common::Singleton<AdsManager> {
 public:
  static const AdSettings& AdSetting() { return AdSettingsValue().GetValue(); }
  static bool IsAdReady(AdPlacement placement);
  /// Fails at once, without a signal, unless `IsAdReady`. Otherwise it ends after `AdClosedSignal`.
  static Task<AdShowResult> ShowAd(AdPlacement placement);

  void ResetObject() override;

 private:
  void InitManager() override;
  bool InterstitialCheck() const;

  std::unique_ptr<IAdService> adService;
  std::optional<MuteWhenShowingAd> muteGameOnAds;
  std::optional<InterstitialTimer> interstitialTimer;
  std::optional<InterstitialLevelPackCounter> interstitialLevelPackCounter;
};

}  // namespace tavrin
