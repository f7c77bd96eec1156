/*
 * Connects the purchasing interface to the app store, which reports back through this object as
 * its listener. A purchase runs from `PurchaseProduct` to the store and returns through
 * `ProcessPurchase` or `OnPurchaseFailed`, whose events end the waiting task. `awaited` holds the
 * products that a caller is waiting for and so separates claimed from unclaimed purchases. A
 * transaction is delivered, recorded, saved and only then confirmed.
 */
#include "services/purchasing/store_purchasing_service.h"

#include "core/log/debug_log.h"
#include "services/sdk/sdk.h"
#include "state/saves/save_manager.h"
#include "state/shop/shop_settings.h"

namespace tavrin {

using namespace IAPProductTypeExtensions;

namespace {

/// Logs an id that is not one of ours.
std::optional<IAPProduct> KnownProduct(const std::string& id) {
  try {
    return GetProductFromID(id);
  } catch (const std::invalid_argument& error) {
    Logs().IAP.Exception(error);
    return std::nullopt;
  }
}

}  // namespace

StorePurchasingService::StorePurchasingService() : store(Sdk().store) {}

StorePurchasingService::~StorePurchasingService() {
  // Another service may have registered itself in the meantime, and its registration must stay.
  if (store.listener == this) store.listener = nullptr;
}

Task<bool> StorePurchasingService::Init() {
  if (isInitializing) co_return false;
  if (isInitialized) co_return true;
  isInitializing = true;

  // Listens before the store is started, so that an answer given during `Initialize` is not
  // missed.
  const InitializationCompletionSource completion(*this);
  try {
    std::vector<AppStore::Declaration> products;
    for (const auto& entry : kEnumNames<IAPProduct>) {
      products.push_back({GetID(entry.value), GetStoreProductType(entry.value)});
    }
    store.listener = this;
    store.Initialize(std::move(products));
  } catch (const std::exception& error) {
    Logs().IAP.Exception(error);
    // Its event completes the task awaited below, so the caller gets false instead of waiting
    // forever.
    FinishInit(false);
  }
  co_return co_await completion.GetTask();
}

void StorePurchasingService::FinishInit(bool success) {
  // Both flags are set before the event, so a listener sees the final state and can call `Init`
  // again after a failure.
  isInitialized = success;
  isInitializing = false;
  InitCompleted.Dispatch(success);
}

bool StorePurchasingService::CheckInitialized() const {
  if (!isInitialized) Logs().IAP.Exception("[Store]:: Purchasing system is not initialized.");
  return isInitialized;
}

Task<PurchaseResult> StorePurchasingService::PurchaseProduct(IAPProduct product) {
  std::string id = GetID(product);
  // A second purchase of a product that is still pending is refused. No event is sent for it,
  // because that would also end the first caller's wait. Before initialisation nothing is
  // inserted, so a later attempt is not blocked.
  if (!CheckInitialized() || !awaited.insert(product).second) co_return PurchaseResult::Error({product});
  const PurchaseCompletionSource completion(*this, product);
  store.InitiatePurchase(std::move(id));
  co_return co_await completion.GetTask();
}

void StorePurchasingService::ProcessPurchase(const StoreTransaction& transaction) {
  const std::optional<IAPProduct> product = KnownProduct(transaction.productId);
  if (!product) return;

  // A transaction that comes again after being granted skips the delivery and only tries to be
  // saved and confirmed.
  if (!Shop().WasGranted(transaction.id)) {
    if (!Deliver(*product, transaction)) return;
    Shop().RecordGranted(transaction.id);
  }
  const auto saves = Manager::SaveManager::Instance();
  // After a failed flush the transaction stays unconfirmed, and the next call for it gets here
  // again without a second delivery. Without a save manager it is confirmed at once.
  if (!saves || saves->Flush()) store.Confirm(transaction.id);
}

bool StorePurchasingService::Deliver(IAPProduct product, const StoreTransaction& transaction) {
  // Taken out before the events, so that a listener may buy the same product again right away.
  const bool claimed = awaited.erase(product) > 0;
  // Leaves before any event is sent, so the caller neither records nor confirms the transaction.
  if (!claimed && PurchaseUnclaimed.ListenerCount() == 0) return false;

  PurchasedProduct purchased{.product = product, .receipt = transaction.Receipt(), .transactionID = transaction.id};
  // Without a listing the title and price stay empty, but the purchase is still delivered.
  if (const StoreListing* listing = store.Find(transaction.productId)) {
    purchased.localizedTitle = listing->title;
    purchased.price = {listing->Currency(), listing->Price(), listing->PriceText()};
  }
  PurchaseCompleted.Dispatch(purchased);
  if (!claimed) PurchaseUnclaimed.Dispatch(purchased);
  return true;
}

void StorePurchasingService::OnPurchaseFailed(const std::string& productId) {
  if (const std::optional<IAPProduct> product = KnownProduct(productId)) {
    // As in `Deliver`, the entry goes first: a listener that retries from the event would
    // otherwise be refused.
    awaited.erase(*product);
    PurchaseFailed.Dispatch({*product});
  }
}

const StoreListing* StorePurchasingService::GetProduct(IAPProduct product) const {
  // Before initialisation this logs and yields null, from which the price methods make 0 and an
  // empty text.
  return CheckInitialized() ? store.Find(IdOf(product)) : nullptr;
}

// Asks the store directly, without the check and the log entry of `GetProduct`.
bool StorePurchasingService::IsOwned(IAPProduct product) const { return store.IsOwned(IdOf(product)); }

const std::string& StorePurchasingService::IdOf(IAPProduct product) const {
  auto found = ids.find(product);
  // Each id is built on first use and then kept. For an undefined product `GetID` throws before
  // anything is stored.
  if (found == ids.end()) found = ids.emplace(product, GetID(product)).first;
  return found->second;
}

double StorePurchasingService::GetPrice(IAPProduct product) const {
  const StoreListing* listing = GetProduct(product);
  return listing ? listing->Price() : 0;
}

std::string StorePurchasingService::GetLocalizedPrice(IAPProduct product) const {
  const StoreListing* listing = GetProduct(product);
  return listing ? listing->PriceText() : "";
}

}  // namespace tavrin
