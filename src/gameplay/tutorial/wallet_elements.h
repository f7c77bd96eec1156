/*
 * Tutorial elements that, on Init, lift a wallet balance to a fixed floor by dispatching one
 * signal for the shortfall and a second one that reports the same amount to analytics.
 */
#pragma once

#include "core/signals/wallet_signals.h"
#include "gameplay/tutorial/tutorial_screen.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {

/// Tops a balance up to what the lesson is going to spend.
template <IntGameSetting WalletSettings::* kBalance, class AddSignal, class AnalyticsSignal>
class FTUEAmount final : public BaseTutorialElement {
 public:
  explicit FTUEAmount(int lowestValue) : lowestValue(lowestValue) {}

  void Init() override {
    // With a floor of 300 and a balance of 120 this is 180. A balance at or above the floor gives
    // zero or less, and nothing is dispatched.
    const int missing = lowestValue - (Wallet().*kBalance).GetValue();
    if (missing <= 0) return;
    Signal::Get<AddSignal>().Dispatch(missing);
    Signal::Get<AnalyticsSignal>().Dispatch({ResourceSourceID::Gameplay, "FTUE", missing});
  }
  void ResetObject() override {}

 private:
  int lowestValue;
};

using CoinFTUEAmount = FTUEAmount<&WalletSettings::coins, AddCoinSignal, AddCoinAnalyticsSignal>;
using HintFTUEAmount = FTUEAmount<&WalletSettings::hints, AddHintPowerupSignal, AddHintAnalyticsSignal>;

}  // namespace tavrin
