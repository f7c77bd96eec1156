#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// What the game remembers of how the player has been playing.
struct PlayRecordSettings {
  /// How many times in a row that pack has been started.
  IntGameSetting attemptCount{"attemptCount", 0};
  IntGameSetting lastPlayedPackIndex{"lastPlayedPackIndex", -1};
  /// The last pack ran out of time, and was not finished after all.
  BoolGameSetting lastLevelFailed{"lastLevelFailed", false};

  IntGameSetting totalHintsUsed{"totalHintsUsed", 0};
  IntGameSetting hintsUsedInPack{"hintsUsedInPack", 0};

  /// Whether each mistake has explained itself once.
  BoolGameSetting autoShownUseAllBlocks{"autoShownUseAllBlocks", false};
  BoolGameSetting autoShownWrongPath{"autoShownWrongPath", false};
};

inline PlayRecordSettings& PlayRecords() { return PerRun<PlayRecordSettings>(); }

}  // namespace tavrin
