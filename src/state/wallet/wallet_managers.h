/*
 * Keeps the coin, star and hint balances by listening for signals: each manager names one field of
 * the wallet settings and the signals that raise and lower it. The shared base connects them in
 * `InitManager` and disconnects them in `ResetObject`, while the amounts themselves stay in the
 * settings. Code that only reads a balance goes through the static getters.
 */
#pragma once

#include "core/scenes/singleton.h"
#include "core/settings/game_setting_extensions.h"
#include "core/signals/wallet_signals.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {

/// Applies a currency's add and use signals to its setting, and announces each change with `ChangedSignal`, if it has
/// one. Nothing is refused: a spender checks the balance first.
template <class Self, IntGameSetting WalletSettings::* kBalance, class AddSignal, class UseSignal,
          class ChangedSignal = void>
class CurrencyManager : public Common::Singleton<Self> {
 public:
  void ResetObject() override {
    Signal::RemoveListeners<AddSignal, UseSignal>(this);
    // Also runs for a manager without `ChangedSignal`, which added no listener here.
    Balance().OnChange.RemoveListeners(this);
  }

 protected:
  static IntGameSetting& Balance() { return Wallet().*kBalance; }

 private:
  void InitManager() override {
    Signal::Get<AddSignal>().AddListener(this, [](int amount) { Add(Balance(), amount); });
    Signal::Get<UseSignal>().AddListener(this, [](int amount) { Subtract(Balance(), amount); });
    // For `void` this branch is never instantiated, so a currency without such a signal still
    // compiles.
    if constexpr (!std::is_void_v<ChangedSignal>) {
      Balance().OnChange.AddListener(this, [](int balance) { Signal::Get<ChangedSignal>().Dispatch(balance); });
    }
  }
};

class CoinManager final : public CurrencyManager<CoinManager, &WalletSettings::coins, AddCoinSignal, UseCoinSignal,
                                                 CoinValueChangedSignal> {
 public:
  static IntGameSetting& CoinSetting() { return Balance(); }
  static int Coins() { return Balance().GetValue(); }
};

class StarsManager final : public CurrencyManager<StarsManager, &WalletSettings::stars, AddStarSignal, UseStarSignal,
                                                  StarValueChangedSignal> {
 public:
  static int Stars() { return Balance().GetValue(); }
};

// Passes no `ChangedSignal`, so to follow the hints, listen to `OnChange` of the setting from
// `HintPowerup`.
class PowerupManager final
    : public CurrencyManager<PowerupManager, &WalletSettings::hints, AddHintPowerupSignal, UseHintPowerupSignal> {
 public:
  static IntGameSetting& HintPowerup() { return Balance(); }
};

}  // namespace tavrin
