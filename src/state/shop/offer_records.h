#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// What the player has been offered and has taken. All of it is saved.
struct OfferRecordSettings {
  /// The Unix time at which each of the store's two ads was last watched; 0 if it never was.
  LongGameSetting lastCoinAd{"lastCoinAd", 0};
  LongGameSetting lastHintAd{"lastHintAd", 0};

  /// 1 if the next chance after an ad goes to the starter pack, 0 if it is passed over.
  IntGameSetting afterAdTurn{"afterAdTurn", 0};
  BoolGameSetting coinOfferShown{"coinOfferShown", false};

  /// The player has rated the game, or is not to be asked again.
  BoolGameSetting ratingGiven{"ratingGiven", false};
  IntGameSetting rateUsTimesShown{"rateUsTimesShown", 0};
  IntGameSetting rateUsLastPack{"rateUsLastPack", 0};
};

inline OfferRecordSettings& OfferRecords() { return PerRun<OfferRecordSettings>(); }

}  // namespace tavrin
