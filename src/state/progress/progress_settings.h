#pragma once

#include "core/numbers/ranges.h"
#include "core/settings/level_game_settings.h"
#include "state/levels/level.h"

namespace tavrin {

/// The tuning of endless play. Its field names are also its JSON keys, each holding a `Min` and a `Max`.
struct InfiniteModeSettings {
  /// A run of normal packs between two special ones is one longer than a draw from this.
  MinMaxInt normalLevelConsecutiveCount;
  /// The window of difficulty numbers that a pool should lie in.
  MinMaxInt difficultyRanges;

  MinMaxInt NormalLevelConsecutiveCount() const { return normalLevelConsecutiveCount; }
  MinMaxInt DifficultyRanges() const { return difficultyRanges; }

  static InfiniteModeSettings FromJson(const JsonField& json);
};
using InfiniteModeSettingsGameSetting = BaseGameSetting<InfiniteModeSettings>;

/// Where the player is in the packs, and the rules that they are played by.
struct ProgressSettings {
  ProgressSettings();

  /// The pack that the next start plays.
  IntGameSetting packIndex{"packIndex", 0};
  /// The pack being played, or last played.
  LevelPackInfoGameSetting currentPack{LevelPackInfo(0, PackDifficulty::Normal)};
  /// The level being played and its record, which the level's start stores.
  LevelInformationGameSetting currentLevel;
  ILevelSaveGameSetting levelSave;
  /// The seconds that the clock allowed and that the player took, which the level timer stores.
  FloatGameSetting allowedLevelTime;
  FloatGameSetting levelCompletionTime;

  IntGameSetting selectedLevelDatabaseID;
  InfiniteModeSettingsGameSetting infiniteMode;
  PackDifficultyTimeGameSetting levelTimes;
  PackReviveTimeGameSetting reviveTime;
};

inline ProgressSettings& Progress() { return PerRun<ProgressSettings>(); }

}  // namespace tavrin
