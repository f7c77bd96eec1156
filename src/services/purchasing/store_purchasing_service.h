#pragma once

#include <map>
#include <set>

#include "platform/services/app_store.h"
#include "services/purchasing/purchasing.h"

namespace tavrin {

/// Buys from the platform's store. A purchase is confirmed only once what it gave is in the save file, together with
/// its transaction's id, so it is granted once wherever the game is stopped.
class StorePurchasingService final : public IPurchasing, private AppStore::Listener {
 public:
  StorePurchasingService();
  ~StorePurchasingService() override;

  bool IsInitialized() const override { return isInitialized; }
  Task<bool> Init() override;
  /// A second purchase of a product that is being bought fails at once.
  Task<PurchaseResult> PurchaseProduct(IAPProduct product) override;

  bool HasProduct(IAPProduct product) const override { return GetProduct(product) != nullptr; }
  bool IsOwned(IAPProduct product) const override;
  double GetPrice(IAPProduct product) const override;
  std::string GetLocalizedPrice(IAPProduct product) const override;

 private:
  void OnInitialized() override { FinishInit(true); }
  void OnInitializeFailed() override { FinishInit(false); }
  void ProcessPurchase(const StoreTransaction& transaction) override;
  void OnPurchaseFailed(const std::string& productId) override;

  void FinishInit(bool success);
  /// Logs it if not.
  bool CheckInitialized() const;
  const StoreListing* GetProduct(IAPProduct product) const;
  /// Made once for each product: the menus ask about ownership and prices in their frames, which must not allocate.
  const std::string& IdOf(IAPProduct product) const;
  /// Whether the purchase reached somebody who grants it.
  bool Deliver(IAPProduct product, const StoreTransaction& transaction);

  AppStore& store;
  bool isInitialized = false;
  bool isInitializing = false;
  std::set<IAPProduct> awaited;
  mutable std::map<IAPProduct, std::string> ids;
};

}  // namespace tavrin
