/*
 * Turns JSON time tables into records and picks the seconds for a pack from them.
 * `LevelPackDifficultyTime` first chooses a `TimeConfig` by pack number, and that record then
 * chooses by difficulty. Revive times skip the first step and depend on difficulty alone.
 */
#include "core/game/pack_times.h"

#include "core/log/debug_log.h"

namespace tavrin {

int TimeConfig::GetTime(PackDifficulty difficulty) const {
  switch (difficulty) {
    case PackDifficulty::Bonus:
      return bonusTime;
    case PackDifficulty::Normal:
      return normalTime;
    case PackDifficulty::Hard:
      return hardTime;
    case PackDifficulty::VeryHard:
      return veryHardTime;
  }
  return 0;
}

TimeConfig TimeConfig::FromJson(const JsonField& json) {
  return {json["bonusTime"].AtLeast(0), json["normalTime"].AtLeast(0), json["hardTime"].AtLeast(0),
          json["veryHardTime"].AtLeast(0)};
}

int LevelPackDifficultyTime::GetTime(int packIndex, PackDifficulty difficulty) const {
  // The index starts at 0 and pack numbers at 1, so index 9 is looked up as pack 10. Widening
  // before the addition keeps the largest `int` from overflowing.
  const std::int64_t number = std::int64_t{packIndex} + 1;
  for (const auto& range : rangedLevelTime) {
    if (!range) {
      Logs().LevelTimer.Exception("PackDifficultyTime:: Null values found in rangedLevelTime");
    } else if (range->minLevelPack <= number && number <= range->maxLevelPack) {
      // A matching range is final: even a time of 0 is returned, without falling back to the
      // default.
      return range->levelTime.GetTime(difficulty);
    }
  }
  return defaultLevelTime.GetTime(difficulty);
}

LevelPackDifficultyTime LevelPackDifficultyTime::FromJson(const JsonField& json) {
  LevelPackDifficultyTime times{json["defaultLevelTime"].As<TimeConfig>()};
  if (const auto ranges = json.Find("rangedLevelTime")) {
    for (const JsonField& range : ranges->Items()) {
      // The entry is added before the null check, so a null in the JSON stays in the list as an
      // empty entry for `GetTime` to report.
      auto& entry = times.rangedLevelTime.emplace_back();
      if (range.Raw().is_null()) continue;
      entry = {range["minLevelPack"].As<int>(), range["maxLevelPack"].As<int>(), range["levelTime"].As<TimeConfig>()};
    }
  }
  return times;
}

LevelPackReviveTime LevelPackReviveTime::FromJson(const JsonField& json) {
  return {json["reviveCost"].AtLeast(0), json["reviveTime"].As<TimeConfig>()};
}

}  // namespace tavrin
