/*
 * Holds the steps shared by purchases, rewarded advertisements and payments in coins. BuyProduct
 * and WatchRewardedAd report only the outcome; a buyer then calls GrantRewards before ShowRewards,
 * because the success popup works back from the new balance.
 */
#include "menu/popups/offers/purchase_flow.h"

#include "core/popups/popup_stack.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "services/ads/ads_manager.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/shop/shop_settings.h"
#include "state/wallet/wallet_managers.h"
#include "ui/kit/style.h"

namespace tavrin {

Task<bool> BuyProduct(IAPProduct product, Retry retry) {
  const Task<PurchaseResult> purchase = PurchasingManager::PurchaseProduct(product);
  // The result may be read only once the cover has finished waiting for this same task.
  co_await ActionLoadingPopup::ShowUntil(purchase);
  const bool bought = !purchase.Result().IsError();
  if (!bought) IAPErrorPopup::Show(retry);
  co_return bought;
}

Task<bool> WatchRewardedAd(AdPlacement placement, Retry retry) {
  const Task<AdShowResult> ad = AdsManager::ShowAd(placement);
  co_await ActionLoadingPopup::ShowUntil(ad);
  const bool earned = ad.Result().IsCompleted();
  if (!earned) AdErrorPopup::Show(retry);
  co_return earned;
}

void GrantRewards(const IAPRewards& rewards, ResourceSourceID source, const std::string& item) {
  for (const IAPRewards::Reward& reward : rewards.Rewards()) {
    if (reward.rewardType == IAPRewardType::Coins) {
      Transact<AddCoinSignal, AddCoinAnalyticsSignal>({source, item, reward.amount});
    } else {
      // Every reward type other than Coins is granted as hints.
      Transact<AddHintPowerupSignal, AddHintAnalyticsSignal>({source, item, reward.amount});
    }
  }
}

void ShowRewards(const IAPRewards& rewards) {
  // Stored before the popup opens, since its Show reads the rewards from here.
  Shop().iapReward.SetValueSilently(rewards);
  Show(PopupScreen::IAPSuccess);
}

// Spends nothing. Exactly 100 coins are enough for a cost of 100.
bool HasCoinsOrOfferPack(int cost, PopupScreen asker) {
  if (CoinManager::Coins() >= cost) return true;
  // Pushed first, so that closing the coin pack finds `asker` on the stack.
  PopupStack::ResetAndPush(asker);
  Show(PopupScreen::CoinPackPopup);
  return false;
}

// Does not look at the balance; ask HasCoinsOrOfferPack first.
void SpendCoins(std::string item, int cost) {
  Transact<UseCoinSignal, UseCoinAnalyticsSignal>({ResourceSourceID::Gameplay, std::move(item), cost});
  kit::PlayUiSound("ui/spend");
}

void ShowStackedPopup() {
  if (PopupStack::IsFilled()) Show(PopupStack::Pop());
}

}  // namespace tavrin
