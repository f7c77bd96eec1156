/*
 * Ties the purchasing events to awaitable tasks and provides the service that works without a
 * store. A completion source listens from its constructor on, so it has to exist before the
 * operation that it waits for is started.
 */
#include "services/purchasing/purchasing.h"

#include "services/purchasing/store_purchasing_service.h"

namespace tavrin {

std::unique_ptr<IPurchasing> PurchasingServiceFactory::Create() { return std::make_unique<StorePurchasingService>(); }

InitializationCompletionSource::InitializationCompletionSource(IPurchasing& service) {
  service.InitCompleted.AddListener(this, [this](bool success) { source.SetResult(success); });
}

PurchaseCompletionSource::PurchaseCompletionSource(IPurchasing& service, IAPProduct product) {
  service.PurchaseCompleted.AddListener(this, [this, product](const PurchasedProduct& purchased) {
    // Events of other products are ignored, so purchases of different products can be pending side
    // by side.
    if (purchased.product == product) source.SetResult(PurchaseResult::Success(purchased));
  });
  service.PurchaseFailed.AddListener(this, [this, product](FailedProduct failed) {
    if (failed.product == product) source.SetResult(PurchaseResult::Error(failed));
  });
}

Task<bool> DummyPurchasingService::Init() {
  co_await NextFrame();
  isInitialized = true;
  // Listeners hear of it before the awaiting caller goes on, and find `isInitialized` already set.
  InitCompleted.Dispatch(true);
  co_return isInitialized;
}

Task<PurchaseResult> DummyPurchasingService::PurchaseProduct(IAPProduct product) {
  if (!isInitialized) {
    // A refused purchase is reported twice: to the listeners by the event and to the caller by the
    // result.
    PurchaseFailed.Dispatch({product});
    co_return PurchaseResult::Error({product});
  }
  co_await WaitSeconds(1);
  const PurchasedProduct purchased{product, "Dummy Product", {"USD", GetPrice(product), GetLocalizedPrice(product)}};
  PurchaseCompleted.Dispatch(purchased);
  co_return PurchaseResult::Success(purchased);
}

}  // namespace tavrin
