/*
 * Runs buttons that give a reward for a watched advertisement. AdOfferButton shows or hides the
 * button by its placement and handles the click, while RewardedAdButton polls whether an
 * advertisement is ready.
 */
#include "menu/popups/offers/rewarded_ad_button.h"

#include "core/timing/timed_wait_cacher.h"
#include "menu/popups/offers/purchase_flow.h"
#include "services/ads/ads_manager.h"

namespace tavrin {

void RewardedAdButton::Showing(AdPlacement placement) {
  // Ends an earlier poll, so that two never set the same button.
  poll.Stop();
  adPlacement = placement;
  poll = RoutineExtensions::Run(Poll());
}

Routine RewardedAdButton::Poll() {
  button.SetInteractable(false);
  while (GetObject().IsActiveInHierarchy()) {
    button.SetInteractable(AdsManager::IsAdReady(adPlacement));
    // The button can lag behind the real state by up to half a second.
    co_await TimedWaitCacher::HalfSecond;
  }
}

AdOfferButton::AdOfferButton(Button& button, AdPlacement placement)
    : button(button), rewardedAdButton(button.GetObject().Add<RewardedAdButton>(button)), placement(placement) {}

void AdOfferButton::Init() {
  button.OnClick().AddListener(this, [this] { Clicked(); });
}

void AdOfferButton::ResetObject() { button.OnClick().RemoveListeners(this); }

void AdOfferButton::Showing() {
  const bool enabled = AdsManager::AdSetting().IsPlacementEnabled(placement);
  // Activated before the poll starts, since Poll ends once it finds the object inactive.
  button.GetObject().SetActive(enabled);
  if (enabled) rewardedAdButton.Showing(placement);
}

Task<> AdOfferButton::Clicked() {
  if (co_await WatchRewardedAd(placement, RetryOf(this, &AdOfferButton::Clicked))) GiveReward();
}

}  // namespace tavrin
