/*
 * Fills the wallet's settings from the `wallet` tuning on construction, holding each number to a
 * lower bound or a range.
 */
#include "state/wallet/wallet_settings.h"

#include "state/wallet/hearts_manager.h"

namespace tavrin {

WalletSettings::WalletSettings() {
  const JsonField file = LoadTuning("wallet");
  const JsonField start = file["start"];
  coins.SetValueSilently(start["coins"].AtLeast(0));
  stars.SetValueSilently(start["stars"].AtLeast(0));
  hints.SetValueSilently(start["hints"].AtLeast(0));
  hearts.SetValueSilently(start["hearts"].Within(0, HeartsManager::MAX_HEARTS));
  // Copies of the values just set, so these must follow `coins` and `hints`; earlier they would
  // take the 0 of the declarations.
  initialCoins.SetValueSilently(coins.GetValue());
  initialHints.SetValueSilently(hints.GetValue());

  coinReward.SetValueSilently(file["packReward"]["coins"].AtLeast(0));
  starReward.SetValueSilently(file["packReward"]["stars"].AtLeast(0));

  const JsonField refill = file["heartRefill"];
  refillValue.SetValueSilently(refill["hearts"].AtLeast(1));
  maxHeartToRefill.SetValueSilently(refill["upTo"].Within(1, HeartsManager::MAX_HEARTS));
  // At least 0.1 minutes, or six seconds, so the interval is never zero.
  refillTime.SetValueSilently(refill["minutes"].AtLeast(0.1f));
}

}  // namespace tavrin
