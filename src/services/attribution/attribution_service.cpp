/*
 * Passes events and revenue from the game to the attribution SDK, and deep links from the SDK to
 * the game. The start runs as a task that waits for the ads setting and then hands the SDK its
 * settings together with the deep link callback.
 */
#include "services/attribution/attribution_service.h"

#include "services/sdk/sdk.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

std::unique_ptr<IAttributionService> AttributionServiceFactory::Create(const BoolGameSetting& adsInitValue) {
  return std::make_unique<SdkAttributionService>(adsInitValue);
}

Task<> SdkAttributionService::StartWhenAdsAreReady() {
  co_await WaitUntil([this] { return isInitialized || adsInitValue.GetValue(); });
  // Another Init may have finished the start while this one waited; the SDK must not be started a
  // second time.
  if (isInitialized) co_return;

  // The callback holds a handle and checks it on each call, so a link that comes after the service
  // is gone is dropped.
  const auto deferredDeeplinkCallback = [self = Handle<SdkAttributionService>(this)](const std::string& url) {
    if (self) self->OnDeepLinkRecieved.Dispatch(url);
  };
  Sdk().attribution.Start({.appToken = Services().attributionAppToken,
                           .environment = Environment,
                           .sendInBackground = true,
                           .deferredDeepLink = deferredDeeplinkCallback});
  // Set before the dispatch, so that listeners already see the service as initialised.
  isInitialized = true;
  OnInitialized.Dispatch();
}

void SdkAttributionService::SendEvent(std::string_view key, const CustomFields& data) {
  // Each value is sent as text: the number 12 becomes "12". A string is taken as it is, since dump
  // would put quotes around it.
  CustomFields texts = CustomFields::object();
  for (const auto& [name, value] : data.items())
    texts[name] = value.is_string() ? value.get<std::string>() : value.dump();
  Sdk().attribution.TrackEvent(key, texts);
}

void SdkAttributionService::SendAdRevenue(const AdRevenue& revenue) {
  Sdk().attribution.TrackAdRevenue(revenue.adPlatform, revenue.revenue, revenue.currency, revenue.adUnitName,
                                   revenue.adSource);
}

void SdkAttributionService::SendIapRevenue(const IapRevenue& revenue) {
  Sdk().attribution.TrackPurchase("purchased", revenue.price, revenue.currency, revenue.transactionId,
                                  revenue.productId);
}

void DummyAttributionService::Init() {
  if (!std::exchange(isInitialized, true)) OnInitialized.Dispatch();
}

void DummyAttributionService::ResetObject() {
  isInitialized = false;
  OnInitialized.RemoveAllListeners();
  OnDeepLinkRecieved.RemoveAllListeners();
}

}  // namespace tavrin
