#pragma once

#include "core/scenes/singleton.h"
#include "services/purchasing/purchasing.h"

namespace tavrin {

/// It comes before the buyer's task ends.
struct PurchaseSuccessSignal final : SignalBase<PurchasedProduct> {};
struct PurchaseFailedSignal final : SignalBase<FailedProduct> {};

/// Where screens buy products and read prices. Until the store is ready every answer is false, 0, empty or an error.
class PurchasingManager final : public Common::Singleton<PurchasingManager> {
 public:
  static bool IsPurchasingAvailable();
  /// The caller grants the product as soon as the task ends, without another wait: the purchase is then confirmed.
  /// Only one that outlives its caller, because the game was closed meanwhile, is granted here.
  static Task<PurchaseResult> PurchaseProduct(IAPProduct product);

  static bool HasProduct(IAPProduct product);
  /// Whether a product that is sold only once has been bought. Buying it again fails.
  static bool IsOwned(IAPProduct product);
  static double GetPrice(IAPProduct product);
  static std::string GetLocalizedPrice(IAPProduct product);

  void ResetObject() override { service.reset(); }

 private:
  void InitManager() override;
  /// Null until it is initialised.
  static IPurchasing* ReadyService();

  std::unique_ptr<IPurchasing> service;
};

}  // namespace tavrin
