#pragma once

#include <array>
#include <string>

#include "services/collectors/data_collector.h"

namespace tavrin {

// The collectors that report on single levels. They hear of a level's start before it is built, and of its completion
// before the pack has counted it. Events count packs and levels from 1.

/// Most events are sent only for the packs before this index.
inline constexpr int PACK_CUTOFF = 50;

/// "NormalMode" or "InfiniteMode"; empty for any other type, for which nothing is sent.
std::string ModeName(LevelType type);

/// A collector that follows the start and the completion of each level of a pack.
class BaseLevelDataCollector : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  virtual void LevelStarted(const LevelInformation&) {}
  virtual void LevelCompleted(const LevelInformation& level) = 0;
};

/// How often a ribbon was refused at an exit.
class LevelErrorStatsDataCollector final : public BaseLevelDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void LevelStarted(const LevelInformation&) override { errorCount = 0; }
  void LevelCompleted(const LevelInformation& level) override;

  int errorCount = 0;
};

/// How far a new player gets in the first lessons.
class LevelFtueDataCollection final : public BaseLevelDataCollector {
 public:
  static constexpr std::array FTUE_PACKS{0};

 private:
  void LevelStarted(const LevelInformation& level) override;
  void LevelCompleted(const LevelInformation& level) override;
};

/// Each level's start, its end, and its being given up.
class LevelStatsDataCollector final : public BaseLevelDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void LevelStarted(const LevelInformation& level) override;
  void LevelCompleted(const LevelInformation& level) override;
  void QuitAfterFail(const LevelInformation& level);
};

/// How close to the limit a level was solved.
class LevelTimeStatsDataCollection final : public BaseLevelDataCollector {
 public:
  static std::string TimeBucket(float secondsLeft);

 private:
  void LevelCompleted(const LevelInformation& level) override;
};

/// The gameplay scene's collectors.
class InGameDataCollector final : public DataCollector {};

InGameDataCollector& AddInGameDataCollector(Object& object);

}  // namespace tavrin
