/*
 * Owns the purchasing service and answers the static calls of the game through it. `ReadyService`
 * is the gate for these calls: it yields null until initialisation has succeeded, and each call
 * then falls back to its neutral answer. Purchases that no caller waits for are granted here,
 * reward by reward.
 */
#include "services/purchasing/purchasing_manager.h"

#include "core/signals/wallet_signals.h"
#include "services/sdk/republish.h"
#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

template <class AddSignal, class AnalyticsSignal>
void Grant(int amount) {
  // Guarded, so that the rest of the purchase is still granted and recorded.
  Guarded([&] {
    // If adding the amount throws, the analytics signal is skipped, so nothing is recorded as
    // granted that was not.
    Signal::Get<AddSignal>().Dispatch(amount);
    Signal::Get<AnalyticsSignal>().Dispatch({ResourceSourceID::IAP, "LateDelivery", amount});
  });
}

void GrantUnclaimed(const PurchasedProduct& purchased) {
  const IAPRewards contents = ContentsOf(purchased.product);
  // A bundle is granted in parts: `StarterBundle_1` sends one pair of signals for its coins and
  // one for its hints.
  for (const IAPRewards::Reward& reward : contents.Rewards()) {
    if (reward.rewardType == IAPRewardType::Coins) {
      Grant<AddCoinSignal, AddCoinAnalyticsSignal>(reward.amount);
    } else {
      // Whatever is not coins counts as hints, so a new reward type needs its own branch.
      Grant<AddHintPowerupSignal, AddHintAnalyticsSignal>(reward.amount);
    }
  }
}

}  // namespace

void PurchasingManager::InitManager() {
  service = PurchasingServiceFactory::Create();
  Republish<PurchaseSuccessSignal>(service->PurchaseCompleted, this);
  Republish<PurchaseFailedSignal>(service->PurchaseFailed, this);
  // All listeners are attached before `Init`, which may already bring purchases left from an
  // earlier run. The store service holds back an unclaimed purchase while nobody listens for it.
  service->PurchaseUnclaimed.AddListener(this, &GrantUnclaimed);
  service->Init();
}

IPurchasing* PurchasingManager::ReadyService() {
  // There is no instance before the singleton exists, and no service after `ResetObject`.
  IPurchasing* service = Instance() ? Instance()->service.get() : nullptr;
  return service && service->IsInitialized() ? service : nullptr;
}

bool PurchasingManager::IsPurchasingAvailable() { return ReadyService() && Sdk().IsInternetReachable(); }

Task<PurchaseResult> PurchasingManager::PurchaseProduct(IAPProduct product) {
  // The error comes as a finished task, so callers await it like any other. No failure signal is
  // sent on this path.
  if (!ReadyService()) return Task<PurchaseResult>::Completed(PurchaseResult::Error({product}));
  return ReadyService()->PurchaseProduct(product);
}

bool PurchasingManager::HasProduct(IAPProduct product) { return ReadyService() && ReadyService()->HasProduct(product); }

bool PurchasingManager::IsOwned(IAPProduct product) { return ReadyService() && ReadyService()->IsOwned(product); }

double PurchasingManager::GetPrice(IAPProduct product) {
  return ReadyService() ? ReadyService()->GetPrice(product) : 0;
}

std::string PurchasingManager::GetLocalizedPrice(IAPProduct product) {
  return ReadyService() ? ReadyService()->GetLocalizedPrice(product) : "";
}

}  // namespace tavrin
