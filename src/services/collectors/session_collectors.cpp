/*
 * Gathers what happens in a run and reports it when the application closes or, for a tapped
 * notification, as soon as the notification service is ready. The pack handlers only update counts
 * and flags. SendSessionStats reads these without clearing them, so a later close in the same run
 * reports the totals anew.
 */
#include "services/collectors/session_collectors.h"

#include "core/signals/application_signals.h"
#include "core/timing/stored_moment.h"
#include "engine/time/time.h"
#include "services/analytics/cloud_events.h"
#include "services/analytics/game_stats_events.h"
#include "services/notifications/local_notification_manager.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin {

void LevelPackSessionStats::Init() {
  BaseLevelPackDataCollector::Init();
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) {
    // Going to the menu in the middle of a pack counts as a failure. PackFailed clears
    // levelPackActive, so neither a second menu state nor a menu after a reported failure counts
    // again.
    if (state == GameState::InMenu && levelPackActive) PackFailed(lastPlayedPack);
  });
  Signal::Get<ApplicationClosedSignal>().AddListener(this, &LevelPackSessionStats::SendSessionStats);
}

void LevelPackSessionStats::ResetObject() {
  BaseLevelPackDataCollector::ResetObject();
  Signal::RemoveListeners<GameStateSignal, ApplicationClosedSignal>(this);
}

std::string LevelPackSessionStats::GetRange(int count) {
  if (count <= 10) return std::to_string(std::max(count, 0));
  if (count > 50) return "50Plus";
  // The lower bound lies outside the group and the upper one inside: 15 gives 14 / 5 * 5 = 10 and
  // so "10_15", while 16 gives "15_20".
  const int above = (count - 1) / 5 * 5;
  return fmt::format("{}_{}", above, above + 5);
}

// The index starts at 0 and the number at 1, so 49 gives "50" and 50 gives "50Plus".
std::string LevelPackSessionStats::GetPackNumber(int packIndex) {
  return packIndex >= 50 ? "50Plus" : std::to_string(packIndex + 1);
}

std::string LevelPackSessionStats::GetPackNumber() { return GetPackNumber(LevelPackManager::GetLastestPackIndex()); }

void LevelPackSessionStats::PackStarted(LevelPackInfo info) {
  levelPackActive = true;
  lastLevelPackFailed = false;
  // Stores the new pack and compares it with the one before in a single step; only a different
  // pack sets the count to 1.
  if (std::exchange(lastPlayedPack, info) != info) attemptCount = 1;
}

void LevelPackSessionStats::PackFailed(LevelPackInfo) {
  levelPackActive = false;
  lastLevelPackFailed = true;
  ++failedPacksCount;
}

void LevelPackSessionStats::PackRevived(LevelPackInfo) {
  levelPackActive = true;
  ++attemptCount;
}

void LevelPackSessionStats::PackCompleted(LevelPackInfo) {
  attemptCount = 0;
  levelPackActive = false;
  lastLevelPackFailed = false;
  ++packsCompleted;
}

void LevelPackSessionStats::SendSessionStats() const {
  DesignEvent("Session:TotalLevelCompleted:" + GetRange(packsCompleted)).Send();
  DesignEvent("Session:TotalFailedLevels:" + GetRange(failedPacksCount)).Send();
  // Completing a pack sets the count to 0, and then no attempts are reported.
  if (attemptCount > 0) {
    DesignEvent(fmt::format("Session:TotalAttempts:{}", attemptCount)).Send({{"Level", GetPackNumber()}});
  }
  if (lastLevelPackFailed) {
    DesignEvent("Session:LeftAfterFail:" + GetPackNumber()).Send();
  } else if (!levelPackActive) {
    DesignEvent("Session:LeftAfterSuccess:" + GetPackNumber()).Send();
  }
  if (levelPackActive) {
    const LevelInformation& level = Progress().currentLevel.GetValue();
    // Pack index 2 and level index 4 give "Session:LeftMidLevel:3:5".
    DesignEvent(fmt::format("Session:LeftMidLevel:{}:{}", GetPackNumber(level.packIndex), level.levelIndex + 1)).Send();
  }
}

void SessionTimeDataCollector::Init() {
  startTime = Time::UtcNow();
  Signal::Get<ApplicationClosedSignal>().AddListener(this, [this] {
    const DoubleParameter time("time",
                               std::chrono::duration<double>(Time::UtcNow() - NoLaterThanNow(startTime)).count());
    // Send takes bare pointers, so the parameter must live until it returns.
    SimpleCloudEvent("SessionTime").Send({&time});
  });
}

void SessionTimeDataCollector::ResetObject() { Signal::RemoveListeners<ApplicationClosedSignal>(this); }

void NotificationClickedDataCollection::Init() {
  // If the service was ready first, its signal has already gone by, so the click is reported at
  // once.
  if (LocalNotificationManager::IsServiceInitialized()) return SendClicked();
  Signal::Get<LocalNotificationServiceInitialized>().AddListener(this, &NotificationClickedDataCollection::SendClicked);
}

void NotificationClickedDataCollection::ResetObject() {
  Signal::RemoveListeners<LocalNotificationServiceInitialized>(this);
}

void NotificationClickedDataCollection::SendClicked() const {
  if (int id = 0; LocalNotificationManager::GetLastClickedNotification(id)) {
    DesignEvent(fmt::format("Notification:Clicked:{}", id)).Send();
  }
}

}  // namespace tavrin
