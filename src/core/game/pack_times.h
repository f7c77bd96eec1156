#pragma once

#include <optional>
#include <vector>

#include "core/data/json_field.h"
#include "core/game/level_identity.h"

namespace tavrin {

// The field names of these records are also their JSON keys, in tuning files and in remote configuration.

/// Seconds for each pack difficulty.
struct TimeConfig {
  int bonusTime = 0;
  int normalTime = 0;
  int hardTime = 0;
  int veryHardTime = 0;

  /// 0 for a value that is no difficulty.
  int GetTime(PackDifficulty difficulty) const;
  static TimeConfig FromJson(const JsonField& json);
};

/// The bounds are pack numbers, which start at 1; both are included.
struct LevelRangeTimeConfig {
  int minLevelPack = 0;
  int maxLevelPack = 0;
  TimeConfig levelTime;
};

/// The time limits of levels.
struct LevelPackDifficultyTime {
  TimeConfig defaultLevelTime;
  /// The first range that holds the pack decides. An empty entry is logged and passed over.
  std::vector<std::optional<LevelRangeTimeConfig>> rangedLevelTime;

  int GetTime(int packIndex, PackDifficulty difficulty) const;
  static LevelPackDifficultyTime FromJson(const JsonField& json);
};

/// What going on after running out of time costs in coins, and the seconds that it gives.
struct LevelPackReviveTime {
  int reviveCost = 0;
  TimeConfig reviveTime;

  int ReviveCost() const { return reviveCost; }
  int GetReviveTime(PackDifficulty difficulty) const { return reviveTime.GetTime(difficulty); }
  static LevelPackReviveTime FromJson(const JsonField& json);
};

}  // namespace tavrin
