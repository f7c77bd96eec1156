#pragma once

#include "core/game/ad_placement.h"
#include "core/signals/wallet_signals.h"
#include "engine/time/task.h"
#include "menu/popups/offers/retry_popups.h"
#include "services/purchasing/iap_product.h"

// The steps that everything shares which is had for money, for an advertisement or for coins.

namespace tavrin {

/// These two run behind the loading cover. With true the caller grants at once; with false the error popup is open.
Task<bool> BuyProduct(IAPProduct product, Retry retry);
Task<bool> WatchRewardedAd(AdPlacement placement, Retry retry);

/// Raises a wallet signal, and then its analytics twin.
template <class WalletSignal, class AnalyticsSignal>
void Transact(const ResourceEventData& change) {
  Signal::Get<WalletSignal>().Dispatch(change.amount);
  Signal::Get<AnalyticsSignal>().Dispatch(change);
}

void GrantRewards(const IAPRewards& rewards, ResourceSourceID source, const std::string& item);
/// Opens the success popup on rewards that have just been granted.
void ShowRewards(const IAPRewards& rewards);

/// Whether the player has that many coins. If not, it offers a coin pack, which leads back to `asker`.
bool HasCoinsOrOfferPack(int cost, PopupScreen asker);
/// Pays for something that helps with a pack; `item` is what analytics calls it.
void SpendCoins(std::string item, int cost);
/// Shows the popup on top of the return stack, if there is one.
void ShowStackedPopup();

}  // namespace tavrin
