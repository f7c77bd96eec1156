/*
 * Joins the network's callbacks to the service's events: a failed display and a hidden ad both end
 * in `Closed`, and differ there only in whether the ad counts as completed.
 */
#pragma once

#include "platform/services/ad_network.h"
#include "services/ads/ad_service.h"

namespace tavrin {

/// Keeps one ad of each format loaded, and shows one at a time.
class MediationAdService final : public IAdService, private AdNetwork::Listener {
 public:
  MediationAdService();
  ~MediationAdService() override;

  void Init() override;
  /// False while an ad is open.
  bool IsAdReady(Ads::AdType adType) const override;
  Task<AdShowResult> ShowAd(AdPlacement adPlacement) override;
  void ResetObject() override;

 private:
  void OnSdkInitialized() override;
  void OnLoadFailed(AdFormat format) override;
  void OnDisplayFailed(AdFormat format) override { Closed(format, false); }
  void OnRewardReceived() override { wasAdCompleted = true; }
  // An interstitial is completed by being hidden; a rewarded ad needs its reward to have come
  // first.
  void OnHidden(AdFormat format) override { Closed(format, format == AdFormat::Interstitial || wasAdCompleted); }
  void OnRevenuePaid(const AdImpression& impression) override;
  void Closed(AdFormat format, bool completed);

  AdNetwork& network;
  bool isInitializing = false;
  bool isInitialized = false;
  bool isShowing = false;
  bool wasAdCompleted = false;
  // The hide and failure callbacks carry only a format, so the placement is kept here for the
  // close event.
  AdPlacement currentPlacement = AdPlacement::MissionComplete;
};

}  // namespace tavrin
