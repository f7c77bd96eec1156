#pragma once

#include <set>
#include <span>

#include "services/notifications/local_notification_settings.h"
#include "services/notifications/notification_service.h"

namespace tavrin {

/// Keeps notifications out of the silent hours and apart from each other.
class TimeRuleValidator final {
 public:
  explicit TimeRuleValidator(const LocalNotificationSettings& config);

  /// Records the time, if the rules allow it.
  bool TryAdd(LocalTime time);
  void ClearAll() { scheduledTimes.clear(); }
  bool IsWithinSilentHours(LocalTime time) const;

 private:
  std::set<LocalTime> scheduledTimes;
  std::chrono::duration<double, std::ratio<60>> minInterval;
  LocalNotificationSettings::HourRange silentHours;
};

/// Plans the reminders for the player's absence. A kind with an impossible time is logged and left out.
class NotificationScheduler final {
 public:
  using NotificationContent = LocalNotificationSettings::NotificationContent;

  NotificationScheduler(INotificationService& service, LocalNotificationSettings config)
      : service(service), config(std::move(config)), timeRuleValidator(this->config) {}

  /// Replaces the plan. Of two kinds that would come too close, the one that is declared first below wins.
  void ScheduleAll();
  void ScheduleFullHeart();
  void ScheduleConstructBuilding();
  void ScheduleAfterSessionEnd() { ScheduleDelayed(config.sessionEnd); }
  void ScheduleDailyReminder() { ScheduleDaily(config.dailyReminder); }
  /// Not a part of `ScheduleAll`.
  void ScheduleDailyLogin() { ScheduleDaily(config.dailyLogin); }

  /// Null if there are none.
  static const NotificationContent* GetRandom(std::span<const NotificationContent> contents);

 private:
  void ScheduleDelayed(const LocalNotificationSettings::TimedNotification& kind);
  void ScheduleDaily(const LocalNotificationSettings::TimedNotification& kind);
  void Schedule(const LocalNotificationSettings::ActionNotification& kind, LocalTime time);

  INotificationService& service;
  LocalNotificationSettings config;
  TimeRuleValidator timeRuleValidator;
};

}  // namespace tavrin
