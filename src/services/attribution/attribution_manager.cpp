/*
 * Connects the game's signals to one attribution service, which it creates, owns and destroys. A
 * deep link comes the other way: the service raises it, and the manager keeps it and reports it
 * back as an event. The handlers use the service unchecked, so they may be subscribed only while
 * it exists.
 */
#include "services/attribution/attribution_manager.h"

#include "services/ads/ad_service.h"
#include "services/purchasing/purchasing_manager.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

std::string& AttributionManager::DeepLinkURL() {
  struct DeepLink {
    std::string url;
  };
  return PerRun<DeepLink>().url;
}

void AttributionManager::InitManager() {
  service = AttributionServiceFactory::Create(Services().adsInitialized);
  // Listens before Init, so that a link raised while the service starts is not lost.
  service->OnDeepLinkRecieved.AddListener(this, &AttributionManager::OnDeepLinkRecieved);
  service->Init();
  Signal::Get<AdRevenuePaidSignal>().AddListener(this, &AttributionManager::SendAdRevenue);
  Signal::Get<PurchaseSuccessSignal>().AddListener(this, &AttributionManager::SendIAPRevenue);
}

void AttributionManager::ResetObject() {
  // There is no service if InitManager has not run.
  if (service) service->ResetObject();
  service.reset();
  Signal::RemoveListeners<AdRevenuePaidSignal, PurchaseSuccessSignal>(this);
}

void AttributionManager::OnDeepLinkRecieved(const std::string& link) {
  DeepLinkURL() = link;
  service->SendEvent("deepSourceLinkOpen", {{"url", link}});
}

void AttributionManager::SendAdRevenue(const AdRevenueData& data) {
  service->SendAdRevenue({data.adPlatform, data.adUnitName, data.adSource, data.revenue, data.currency});
}

void AttributionManager::SendIAPRevenue(const PurchasedProduct& product) {
  service->SendIapRevenue({IAPProductTypeExtensions::GetID(product.product), product.price.localizedPrice,
                           product.price.isoCurrencyCode, product.transactionID});
}

}  // namespace tavrin
