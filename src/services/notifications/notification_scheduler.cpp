/*
 * Turns the settings and the state of the game into planned notifications. Each kind works out its
 * moment in local time, and `TimeRuleValidator` decides whether that moment is free before
 * anything reaches the service. The validator remembers accepted times, so the order of the calls
 * in `ScheduleAll` is also the order of priority.
 */
#include "services/notifications/notification_scheduler.h"

#include "core/log/debug_log.h"
#include "engine/run/random.h"
#include "engine/time/time.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/hearts_manager.h"

namespace tavrin {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

constexpr int kDailyCount = 30;
constexpr days kLongestDelay{366};

// Shifts UTC by the device's offset and relabels the result as local time: 22:30 UTC at an offset
// of two hours becomes 00:30 of the next day.
LocalTime LocalNow() { return LocalTime((Time::UtcNow() + Time::LocalOffset()).time_since_epoch()); }

int HourOf(LocalTime time) { return static_cast<int>((time - std::chrono::floor<days>(time)) / hours(1)); }

void ReportImpossible(const LocalNotificationSettings::TimedNotification& kind) {
  Logs().LocalNotification.Exception(
      fmt::format("Notification {} has an impossible time: hour {}, minute {}", kind.id, kind.hour, kind.min));
}

// One unfinished goal that the player can pay for is enough. A completed area leaves the group
// null, which gives false.
bool CanAffordABuilding() {
  const AreaData& area = CurrentArea();
  const AreaGoals::Group* group = IsAreaMarkedCompleted(area) ? nullptr : GetIncompleteGoalGroup(area);
  return group && std::ranges::any_of(group->goals, [&](const Goal& goal) {
           return !IsGoalCompleted(goal, area) && HasEnoughCurrency(goal);
         });
}

}  // namespace

// A negative interval becomes 0, which switches the rules off.
TimeRuleValidator::TimeRuleValidator(const LocalNotificationSettings& config)
    : minInterval(std::max(config.minMinutesBetweenNotifications, 0.0f)), silentHours(config.silentHours) {}

bool TimeRuleValidator::TryAdd(LocalTime time) {
  // Without an interval every time passes and none is recorded.
  if (minInterval.count() == 0) return true;
  // The comparison is strict: with 30 minutes between notifications and one at 12:00, 12:29 is
  // refused and 12:30 passes.
  const auto isTooClose = [&](LocalTime other) { return std::chrono::abs(other - time) < minInterval; };
  if (IsWithinSilentHours(time) || std::ranges::any_of(scheduledTimes, isTooClose)) return false;
  scheduledTimes.insert(time);
  return true;
}

bool TimeRuleValidator::IsWithinSilentHours(LocalTime time) const {
  const bool begun = HourOf(time) >= silentHours.startHour;
  const bool notOver = HourOf(time) < silentHours.endHour;
  // A range of 22 to 8 runs past midnight, so either half is enough: 23 has begun, 3 is not over,
  // 12 is neither. A range of 13 to 15 needs both, which leaves 15:00 outside. Equal hours make an
  // empty range.
  return silentHours.endHour < silentHours.startHour ? begun || notOver : begun && notOver;
}

void NotificationScheduler::ScheduleAll() {
  // Times from the previous plan would otherwise block the new one, and its notifications would
  // still arrive beside the new ones.
  timeRuleValidator.ClearAll();
  service.CancelAllNotifications();
  ScheduleFullHeart();
  ScheduleConstructBuilding();
  ScheduleAfterSessionEnd();
  ScheduleDailyReminder();
}

void NotificationScheduler::ScheduleFullHeart() {
  // Has to come before `TryAdd`, which would record a time for a reminder that is never sent and
  // so keep later kinds away from it.
  if (config.fullHeart.contents.empty()) return;
  const auto wait =
      std::chrono::round<LocalTime::duration>(HeartsManager::RefillManager().GetTimeUntilAllHeartsRefilled());
  const LocalTime time = LocalNow() + wait;
  // A wait of 0 means there is nothing to remind of. It is tested first, so that no time is
  // recorded then.
  if (wait.count() > 0 && timeRuleValidator.TryAdd(time)) Schedule(config.fullHeart, time);
}

void NotificationScheduler::ScheduleConstructBuilding() {
  if (!config.constructBuilding.contents.empty() && CanAffordABuilding()) ScheduleDelayed(config.constructBuilding);
}

void NotificationScheduler::ScheduleDelayed(const LocalNotificationSettings::TimedNotification& kind) {
  // Hour and minute add up to a delay: 1 and 30 mean 90 minutes from now. An hour above 23 is
  // therefore valid here, unlike in `ScheduleDaily`.
  const minutes delay = hours(kind.hour) + minutes(kind.min);
  if (delay.count() < 0 || delay > kLongestDelay) return ReportImpossible(kind);
  const LocalTime time = LocalNow() + delay;
  if (timeRuleValidator.TryAdd(time)) Schedule(kind, time);
}

void NotificationScheduler::ScheduleDaily(const LocalNotificationSettings::TimedNotification& kind) {
  if (kind.contents.empty()) return;
  if (kind.hour < 0 || kind.hour > 23 || kind.min < 0 || kind.min > 59) return ReportImpossible(kind);

  const LocalTime now = LocalNow();
  LocalTime first = std::chrono::floor<days>(now) + hours(kind.hour) + minutes(kind.min);
  // Today counts only while the hour is still ahead, which keeps the first reminder in the future.
  if (HourOf(now) >= kind.hour) first += days(1);
  if (!timeRuleValidator.TryAdd(first)) first += days(1);
  // Each day is a separate notification with the same id, and `Schedule` picks its content anew,
  // so the wording can change from day to day.
  for (int day = 0; day < kDailyCount; ++day) Schedule(kind, first + days(day));
}

void NotificationScheduler::Schedule(const LocalNotificationSettings::ActionNotification& kind, LocalTime time) {
  if (const NotificationContent* content = GetRandom(kind.contents)) {
    service.ScheduleNotification({kind.id, content->title, content->message, time, ""});
  }
}

auto NotificationScheduler::GetRandom(std::span<const NotificationContent> contents) -> const NotificationContent* {
  return contents.empty() ? nullptr : &contents[Random::Range(0, static_cast<int>(contents.size()))];
}

}  // namespace tavrin
