/*
 * Connects store buttons to clicks and to screen changes, and gives rewards for ads and purchases.
 * The base turns the menu signal into Shown and Hidden, which the ad button uses for its timer and
 * the purchase button for its prices. A click waits for the ad or the purchase and grants the
 * reward only if that succeeded.
 */
#include "menu/store/store_buttons.h"

#include "core/signals/application_signals.h"
#include "menu/popups/offers/purchase_flow.h"
#include "menu/popups/offers/retry_popups.h"
#include "menu/popups/offers/rewarded_ad_button.h"
#include "services/purchasing/purchasing_manager.h"

namespace tavrin {
namespace {

// Ads and purchases share this item name; the source ID passed with it tells them apart.
constexpr const char* kAnalyticsItem = "Store";

}  // namespace

void StoreButton::Init() {
  for (BaseAmountLabel* label : parts.rewardLabels) label->Init();
  parts.button->OnClick().AddListener(this, &StoreButton::Clicked);
  Signal::Get<MenuScreenSignal>().AddListener(this, &StoreButton::ScreenChanged);
}

void StoreButton::ResetObject() {
  for (BaseAmountLabel* label : parts.rewardLabels) label->ResetObject();
  parts.button->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<MenuScreenSignal>(this);
}

void StoreButton::ScreenChanged(MenuScreen from, MenuScreen to) {
  // Moves between two other screens call neither method.
  if (to == MenuScreen::Store) {
    Shown();
  } else if (from == MenuScreen::Store) {
    Hidden();
  }
}

void AdsButton::Init() {
  StoreButton::Init();
  config.adTimer->Init();
}

void AdsButton::ResetObject() {
  StoreButton::ResetObject();
  // The button may be reset while the store is on view, when no screen change would stop its
  // timer.
  Hidden();
}

void AdsButton::Shown() {
  config.adTimer->Shown();
  config.rewardedAdButton->Showing(config.placement);
}

void AdsButton::Hidden() {
  config.adTimer->Hidden();
  config.rewardedAdButton->Hidden();
}

Task<> AdsButton::Clicked() {
  // A retry calls this method again, so it passes this check too.
  if (config.adTimer->IsTimerActive()) co_return;
  if (!co_await WatchRewardedAd(config.placement, RetryOf(this, &AdsButton::Clicked))) co_return;
  // Reached only after a completed watch, so a failed one does not start the cooldown.
  config.adTimer->Used();
  GrantRewards(Rewards(), ResourceSourceID::Ads, kAnalyticsItem);
  ShowRewards(Rewards());
}

void IAPButton::Shown() {
  for (TextLabel* label : config.costLabels) label->SetText(PurchasingManager::GetLocalizedPrice(Product()));
  if (PurchasingManager::IsOwned(Product())) GetObject().SetActive(false);
}

Task<> IAPButton::Clicked() {
  if (!co_await BuyProduct(Product(), RetryOf(this, &IAPButton::Clicked))) co_return;
  GrantRewards(Rewards(), ResourceSourceID::IAP, kAnalyticsItem);
  ShowRewards(Rewards());
  // The store counts it as owned only once the purchase is confirmed.
  co_await NextFrame();
  Shown();
}

}  // namespace tavrin
