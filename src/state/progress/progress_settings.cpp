/*
 * Loads the rules for infinite mode, level times and revives from tuning data when the settings
 * are constructed.
 */
#include "state/progress/progress_settings.h"

#include "state/levels/level_databases.h"

namespace tavrin {

InfiniteModeSettings InfiniteModeSettings::FromJson(const JsonField& json) {
  // Takes both bounds as they come, even negative or reversed; InitPackDifficulty orders those of
  // normalLevelConsecutiveCount before drawing.
  const auto range = [](const JsonField& bounds) {
    return MinMaxInt{bounds["Min"].As<int>(), bounds["Max"].As<int>()};
  };
  return {range(json["normalLevelConsecutiveCount"]), range(json["difficultyRanges"])};
}

ProgressSettings::ProgressSettings()
    : selectedLevelDatabaseID("levelDatabase", NormalModeLevelDatabaseList::kDefaultId),
      infiniteMode(LoadTuning("infinite_mode").As<InfiniteModeSettings>()),
      levelTimes(LoadTuning("level_times").As<LevelPackDifficultyTime>()),
      reviveTime(LoadTuning("revive").As<LevelPackReviveTime>()) {}

}  // namespace tavrin
