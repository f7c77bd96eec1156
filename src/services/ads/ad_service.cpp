/*
 * Picks the ad service the game runs with, and turns a service's close event into the result of
 * one awaited show; the dummy service goes through the same events with no ad behind them.
 */
#include "services/ads/ad_service.h"

#include "services/ads/mediation_ad_service.h"

namespace tavrin {

std::unique_ptr<IAdService> AdServiceFactory::Create() { return std::make_unique<MediationAdService>(); }

AdCompletionSource::AdCompletionSource(IAdService& adService, AdPlacement adPlacement)
    : adService(adService), adPlacement(adPlacement) {
  adService.OnAdClosed.AddListener(this, &AdCompletionSource::HandleAdClosed);
}

void AdCompletionSource::HandleAdClosed(ShownAdInfo info) {
  if (info.adPlacement != adPlacement) return;
  // Stops listening before the result is set, so a later close of the same placement cannot set it
  // twice.
  adService.OnAdClosed.RemoveListeners(this);
  source.SetResult(AdShowResult::Success(info));
}

void DummyAdService::Init() {
  isInitialized = true;
  OnInitialized.Dispatch();
}

Task<AdShowResult> DummyAdService::ShowAd(AdPlacement adPlacement) {
  if (!isInitialized) co_return AdShowResult::Failure();
  OnAdStarted.Dispatch(adPlacement);
  const ShownAdInfo info{ToAdType(adPlacement), adPlacement, true};
  co_await WaitSeconds(0.1f);
  OnAdClosed.Dispatch(info);
  co_return AdShowResult::Success(info);
}

}  // namespace tavrin
