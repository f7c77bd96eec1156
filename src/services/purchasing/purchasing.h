#pragma once

#include <memory>

#include "engine/time/task.h"
#include "services/purchasing/iap_product.h"

namespace tavrin {

class IPurchasing : public Tracked {
 public:
  virtual bool IsInitialized() const = 0;
  /// False if the store cannot be reached, and at once while another call is connecting.
  virtual Task<bool> Init() = 0;
  virtual Task<PurchaseResult> PurchaseProduct(IAPProduct product) = 0;

  virtual bool HasProduct(IAPProduct product) const = 0;
  /// Whether a product that is sold only once has been bought.
  virtual bool IsOwned(IAPProduct product) const = 0;
  virtual double GetPrice(IAPProduct product) const = 0;
  virtual std::string GetLocalizedPrice(IAPProduct product) const = 0;

  Event<bool> InitCompleted;
  Event<PurchasedProduct> PurchaseCompleted;
  Event<FailedProduct> PurchaseFailed;
  /// Follows `PurchaseCompleted` when no caller was waiting: its listener grants the product. Without a listener the
  /// purchase stays with the store.
  Event<PurchasedProduct> PurchaseUnclaimed;
};

struct PurchasingServiceFactory {
  static std::unique_ptr<IPurchasing> Create();
};

class InitializationCompletionSource final : public Tracked {
 public:
  explicit InitializationCompletionSource(IPurchasing& service);
  Task<bool> GetTask() const { return source.GetTask(); }

 private:
  TaskSource<bool> source;
};

/// One pending purchase, which the first event for its product ends.
class PurchaseCompletionSource final : public Tracked {
 public:
  PurchaseCompletionSource(IPurchasing& service, IAPProduct product);
  Task<PurchaseResult> GetTask() const { return source.GetTask(); }

 private:
  TaskSource<PurchaseResult> source;
};

/// For builds without a store: everything costs a dollar, and is bought in a second.
class DummyPurchasingService final : public IPurchasing {
 public:
  bool IsInitialized() const override { return isInitialized; }
  Task<bool> Init() override;
  Task<PurchaseResult> PurchaseProduct(IAPProduct product) override;

  bool HasProduct(IAPProduct) const override { return true; }
  bool IsOwned(IAPProduct) const override { return false; }
  double GetPrice(IAPProduct) const override { return 1; }
  std::string GetLocalizedPrice(IAPProduct) const override { return "1.00 $"; }

 private:
  bool isInitialized = false;
};

}  // namespace tavrin
