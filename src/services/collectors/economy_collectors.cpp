/*
 * Forwards ad and purchase signals to the analytics services, building the events from the data
 * that the signal carries. Subscriptions are made in Init and removed by signal type in
 * ResetObject, so a signal added to one must be added to the other.
 */
#include "services/collectors/economy_collectors.h"

#include "services/ads/ad_service.h"
#include "services/analytics/cloud_events.h"
#include "services/purchasing/purchasing_manager.h"

namespace tavrin {

void AdImpressionCollection::Init() {
  Signal::Get<AdRevenuePaidSignal>().AddListener(this, [](const AdRevenueData& data) {
    AdImpressionCloudEvent{data.adPlatform, data.adSource, data.adUnitName, data.adFormat, data.revenue, data.currency}
        .Send();
  });
}

void AdImpressionCollection::ResetObject() { Signal::RemoveListeners<AdRevenuePaidSignal>(this); }

void AdsDataCollection::Init() {
  Signal::Get<AdStartedSignal>().AddListener(
      this, [this](AdPlacement placement) { EventOf(placement).SendAdStarted(ToStringCached(placement)); });
  Signal::Get<AdClosedSignal>().AddListener(this, [this](ShownAdInfo info) {
    // An ad that was not completed sends no finish; its start time stays in the event until the
    // next start of that ad type replaces it.
    if (info.isCompleted) EventOf(info.adPlacement).SendAdFinished(ToStringCached(info.adPlacement));
  });
}

void AdsDataCollection::ResetObject() { Signal::RemoveListeners<AdStartedSignal, AdClosedSignal>(this); }

AdEvent& AdsDataCollection::EventOf(AdPlacement placement) {
  // Any type other than rewarded uses the interstitial event.
  return ToAdType(placement) == Ads::AdType::Rewarded ? rewardedEvent : interstitialEvent;
}

void IAPPurchaseDataCollection::Init() {
  Signal::Get<PurchaseSuccessSignal>().AddListener(this, [](const PurchasedProduct& purchased) {
    const std::string id = IAPProductTypeExtensions::GetID(purchased.product);
    const Price& price = purchased.price;
    // Both services get the same purchase, but 4.99 goes to the cloud as 4.99 and to the game
    // statistics as 499.
    IAPCloudEvent{"purchased", id, price.localizedPrice, price.isoCurrencyCode}.Send();
    BussinessEvent("Shop", "IAP", id, price.localizedPrice, price.isoCurrencyCode).Send();
  });
}

void IAPPurchaseDataCollection::ResetObject() { Signal::RemoveListeners<PurchaseSuccessSignal>(this); }

}  // namespace tavrin
