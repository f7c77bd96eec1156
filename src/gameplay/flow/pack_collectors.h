/*
 * Declares the collectors that follow whole packs instead of single levels. Each overrides the
 * hooks of the base pack collector, leaving empty those it has no use for, and the ones with a
 * signal of their own extend Init and ResetObject as a pair.
 */
#pragma once

#include "services/collectors/data_collector.h"

namespace tavrin {

/// Keeps `PlayRecords().lastLevelFailed`.
class LevelPackFailedDataCollection final : public BaseLevelPackDataCollector {
  void PackStarted(LevelPackInfo) override;
  void PackFailed(LevelPackInfo) override;
  // Left empty on purpose of the flag: a revived pack still counts as failed until it is
  // completed.
  void PackRevived(LevelPackInfo) override {}
  void PackCompleted(LevelPackInfo) override;
  void FailedAndQuitPack(LevelInformation) override {}
};

/// Reports each pack's start and how it ended.
class LevelPackStatsDataCollection final : public BaseLevelPackDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void PackStarted(LevelPackInfo pack) override;
  void PackFailed(LevelPackInfo pack) override;
  void PackRevived(LevelPackInfo pack) override;
  void PackCompleted(LevelPackInfo pack) override;
  void FailedAndQuitPack(LevelInformation level) override;
  // Not a hook of the base: it is bound to its own signal in Init and must be unbound in
  // ResetObject.
  void QuitMidLevelPack(const LevelInformation& level);
};

/// Counts hints, in all and in the current pack, and reports each.
class PowerupDataCollection final : public BaseLevelPackDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void PackStarted(LevelPackInfo) override;
  // The count has to survive a failure, because the pack may be revived and go on.
  void PackFailed(LevelPackInfo) override {}
  void PackRevived(LevelPackInfo) override {}
  void PackCompleted(LevelPackInfo) override {}
  void FailedAndQuitPack(LevelInformation) override {}
  void HintShown();
};

}  // namespace tavrin
