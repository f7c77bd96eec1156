/*
 * Runs ads through the network and reports them as the events of `IAdService`. `Init` leads to
 * `OnSdkInitialized`, which loads both formats; a show then holds `isShowing` until the network
 * reports the ad hidden or failed, and `Closed` reloads that format and sends the close that ends
 * the awaited task.
 */
#include "services/ads/mediation_ad_service.h"

#include "engine/time/tween.h"
#include "services/sdk/sdk.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

namespace {

constexpr float kReloadSeconds = 1;

AdFormat FormatOf(Ads::AdType type) {
  return type == Ads::AdType::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
}

}  // namespace

MediationAdService::MediationAdService() : network(Sdk().ads) {}

MediationAdService::~MediationAdService() {
  // Another service may have taken the listener's place since, and must keep it.
  if (network.listener == this) network.listener = nullptr;
}

void MediationAdService::Init() {
  if (isInitializing || isInitialized) return;
  isInitializing = true;
  network.listener = this;
  network.Initialize(Services().interstitialAdUnit, Services().rewardedAdUnit);
}

void MediationAdService::ResetObject() {
  isInitializing = false;
  isInitialized = false;
  currentPlacement = AdPlacement::MissionComplete;
}

bool MediationAdService::IsAdReady(Ads::AdType adType) const {
  return isInitialized && !isShowing && network.IsReady(FormatOf(adType));
}

Task<AdShowResult> MediationAdService::ShowAd(AdPlacement adPlacement) {
  if (!IsAdReady(ToAdType(adPlacement))) co_return AdShowResult::Failure();
  isShowing = true;
  wasAdCompleted = false;
  currentPlacement = adPlacement;
  OnAdStarted.Dispatch(adPlacement);

  // Listens before `Show`, so that a close reported within that call still ends the task.
  const AdCompletionSource completion(*this, adPlacement);
  network.Show(FormatOf(ToAdType(adPlacement)), std::string(ToStringCached(adPlacement)));
  co_return co_await completion.GetTask();
}

void MediationAdService::OnSdkInitialized() {
  isInitializing = false;
  isInitialized = true;
  network.Load(AdFormat::Rewarded);
  network.Load(AdFormat::Interstitial);
  OnInitialized.Dispatch();
}

void MediationAdService::OnLoadFailed(AdFormat format) {
  // Each failure asks again after the delay, so loading is retried until it succeeds.
  Tween::DelayedCall(this, kReloadSeconds, [this, format] { network.Load(format); });
}

void MediationAdService::OnRevenuePaid(const AdImpression& impression) {
  OnAdRevenuePaid.Dispatch({.adPlatform = Services().adPlatform,
                            .adSource = impression.network,
                            .adUnitName = impression.unitId,
                            .adFormat = impression.format,
                            .revenue = impression.revenue,
                            .currency = "USD"});
}

void MediationAdService::Closed(AdFormat format, bool completed) {
  // Cleared before the event goes out, since a listener that asks `IsAdReady` there would
  // otherwise be told an ad is still open.
  isShowing = false;
  network.Load(format);
  OnAdClosed.Dispatch({ToAdType(currentPlacement), currentPlacement, completed});
}

}  // namespace tavrin
