#pragma once

#include <string>
#include <vector>

#include "core/settings/game_setting.h"

namespace tavrin {

/// Which reminders are planned when the player leaves, and when.
struct LocalNotificationSettings {
  struct HourRange {
    int startHour = 0;
    /// Not included. One below `startHour` lies in the next day.
    int endHour = 0;

    void Fields(auto& field) {
      field("startHour", startHour);
      field("endHour", endHour);
    }
  };
  struct NotificationContent {
    std::string title;
    std::string message;

    void Fields(auto& field) {
      field("title", title);
      field("message", message);
    }
  };
  /// One of its contents is picked by chance. Without any it is not planned.
  struct ActionNotification {
    int id = 0;
    std::vector<NotificationContent> contents;

    void Fields(auto& field) {
      field("id", id);
      field("contents", contents);
    }
  };
  struct TimedNotification : ActionNotification {
    int hour = 0;
    int min = 0;

    void Fields(auto& field) {
      ActionNotification::Fields(field);
      field("hour", hour);
      field("min", min);
    }
  };

  /// With 0 the silent hours do not apply either.
  float minMinutesBetweenNotifications = 0;
  HourRange silentHours;
  ActionNotification fullHeart;
  /// Their times are delays.
  TimedNotification constructBuilding;
  TimedNotification sessionEnd;
  /// Theirs are times of day.
  TimedNotification dailyLogin;
  TimedNotification dailyReminder;

  void Fields(auto& field) {
    field("minMinutesBetweenNotifications", minMinutesBetweenNotifications);
    field("silentHours", silentHours);
    field("fullHeart", fullHeart);
    field("constructBuilding", constructBuilding);
    field("dailyLogin", dailyLogin);
    field("sessionEnd", sessionEnd);
    field("dailyReminder", dailyReminder);
  }
};
using LocalNotificationSettingsGameSetting = BaseGameSetting<LocalNotificationSettings>;

/// From `tuning/notifications.json`, with the words of `text/en.json`, until remote configuration replaces it.
LocalNotificationSettingsGameSetting& NotificationSettings();

}  // namespace tavrin
