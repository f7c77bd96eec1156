#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "core/data/json_field.h"
#include "core/grid/direction.h"
#include "core/settings/game_setting.h"

namespace tavrin {

/// One cell of a level's solution that gets an arrow at the level's start.
struct PathHintData {
  Vector2Int position;
  /// Whether the two directions below replace those of the stored solution.
  bool overrideDirections = false;
  /// The directions of travel into and out of the cell.
  Direction inDirection = Direction::Up;
  Direction outDirection = Direction::Up;

  Vector2Int Position() const { return position; }
  bool OverrideDirections() const { return overrideDirections; }
  std::pair<Direction, Direction> InOutDirections() const { return {inDirection, outDirection}; }
  std::pair<Vector2Int, Vector2Int> InOutVector() const {
    return {ToVectorInt(inDirection), ToVectorInt(outDirection)};
  }

  void Fields(auto& field) {
    field("position", position);
    field("overrideDirections", overrideDirections);
    field("inDirection", inDirection);
    field("outDirection", outDirection);
  }
  void Check(const JsonField& json) const;
};

/// The hand-picked hint cells of one level. A lookup that misses gives an all-zero cell.
struct PathHintLevelData {
  struct Level {
    int packIndex = 0;
    int levelIndex = 0;

    int PackIndex() const { return packIndex; }
    int LevelIndex() const { return levelIndex; }
    void Fields(auto& field) {
      field("packIndex", packIndex);
      field("levelIndex", levelIndex);
    }
    friend auto operator<=>(const Level&, const Level&) = default;
  };

  Level targetLevel;
  std::vector<PathHintData> data;

  static std::shared_ptr<const PathHintLevelData> CreateInstance(Level targetLevel, std::vector<PathHintData> data);
  Level TargetLevel() const { return targetLevel; }

  /// Fills the one cache that all levels share. Of two cells in one place the later is cached.
  void CreateCache() const;
  static bool TryGetCached(Vector2Int position, PathHintData& result);
  /// Finds the earlier of two.
  bool TryGetNonCached(Vector2Int position, PathHintData& result) const;

  void Fields(auto& field) {
    field("targetLevel", targetLevel);
    field("data", data);
  }
};

/// The hand-picked hints of all levels. What a lookup gives, or null, lasts until the next `UpdateLevelData`.
class PathHintDatabase final {
 public:
  using Entry = std::shared_ptr<const PathHintLevelData>;

  explicit PathHintDatabase(std::vector<Entry> levelData = {}) : levelData(std::move(levelData)) {}

  const std::vector<Entry>& LevelData() const { return levelData; }

  bool IsCached() const { return cache.has_value(); }
  /// Of two entries for one level the later is cached. An empty one is logged.
  void CreateCache();
  void CleanCache() { cache.reset(); }
  /// Finds nothing before `CreateCache`.
  bool TryGetCached(int packIndex, int levelIndex, const PathHintLevelData*& result) const;
  /// Finds the earlier of two.
  bool TryGetNonCached(int packIndex, int levelIndex, const PathHintLevelData*& result) const;

  /// Each new entry becomes the only one for its level.
  void UpdateLevelData(std::span<const Entry> newData);

 private:
  std::vector<Entry> levelData;
  std::optional<std::map<PathHintLevelData::Level, Entry>> cache;
};

/// The share of a level's blocks, from 0 to 1, that get an arrow by chance at each attempt.
struct PathHintConfig {
  bool active = false;
  float _1stAttemptPercent = 0;
  float _2ndAttemptPercent = 0;
  float _3rdAttemptPercent = 0;
  float _4thAttemptPercent = 0;
  /// And at every later one.
  float _5thAttemptPercent = 0;

  bool IsActive() const { return active; }
  float GetPercent(int attemptCount) const;

  void Fields(auto& field) {
    field("active", active);
    field("_1stAttemptPercent", _1stAttemptPercent);
    field("_2ndAttemptPercent", _2ndAttemptPercent);
    field("_3rdAttemptPercent", _3rdAttemptPercent);
    field("_4thAttemptPercent", _4thAttemptPercent);
    field("_5thAttemptPercent", _5thAttemptPercent);
  }
};
using PathHintGameSetting = BaseGameSetting<PathHintConfig>;

/// From `tuning/path_hints.json`, and from remote configuration.
struct PathHintSettings {
  PathHintSettings();

  PathHintGameSetting config;
  PathHintDatabase database;
};

inline PathHintSettings& PathHints() { return PerRun<PathHintSettings>(); }

}  // namespace tavrin
