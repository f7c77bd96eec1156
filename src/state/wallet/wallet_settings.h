#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// What the player owns, and how it grows. The values at a first start come from `tuning/wallet.json`.
/// Grant and spend through the wallet signals, never through these.
struct WalletSettings {
  WalletSettings();

  IntGameSetting coins{"coins", 0};
  IntGameSetting stars{"stars", 0};
  IntGameSetting hints{"hints", 0};
  IntGameSetting hearts{"hearts", 0};

  /// What a new player starts with.
  IntGameSetting initialCoins{"initialCoins", 0};
  IntGameSetting initialHints{"initialHints", 0};

  /// For each completed pack.
  IntGameSetting coinReward{"coinReward", 0};
  IntGameSetting starReward{"starReward", 0};

  /// The hearts of one refill, the count up to which they refill, and the minutes between two refills.
  IntGameSetting refillValue{"heartRefillValue", 1};
  IntGameSetting maxHeartToRefill{"maxHeartToRefill", 0};
  FloatGameSetting refillTime{"heartRefillMinutes", 1};
  /// The file time from which the next refill is counted; 0 if it never was.
  LongGameSetting lastHeartChangeUTC{"lastHeartChangeUTC", 0};
};

inline WalletSettings& Wallet() { return PerRun<WalletSettings>(); }

}  // namespace tavrin
