#pragma once

#include "platform/clock/wall_clock.h"
#include "services/collectors/data_collector.h"

namespace tavrin {

/// Reports how the run's packs have gone so far, each time that the game is left.
class LevelPackSessionStats final : public BaseLevelPackDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

  /// A count as analytics groups it: itself up to 10, then "10_15" and so on, and "50Plus" above 50.
  static std::string GetRange(int count);
  static std::string GetPackNumber(int packIndex);
  /// Of the latest pack.
  static std::string GetPackNumber();

 private:
  void PackStarted(LevelPackInfo info) override;
  void PackFailed(LevelPackInfo info) override;
  void PackRevived(LevelPackInfo info) override;
  void PackCompleted(LevelPackInfo info) override;
  void FailedAndQuitPack(LevelInformation) override {}
  void SendSessionStats() const;

  int packsCompleted = 0;
  int failedPacksCount = 0;
  bool levelPackActive = false;
  bool lastLevelPackFailed = false;
  int attemptCount = 0;
  LevelPackInfo lastPlayedPack;
};

/// Reports the seconds since the game started, each time that it is left.
class SessionTimeDataCollector final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  WallTime startTime;
};

/// Reports the notification whose tap opened the game, if one did.
class NotificationClickedDataCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void SendClicked() const;
};

}  // namespace tavrin
