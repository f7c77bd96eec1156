/*
 * Builds the reminder settings in two steps: the numbers come from the tuning record, the wording
 * from the English text table. Each kind of reminder gets its title and message pairs appended
 * under its own key name. `NotificationSettings` hands out a reference to the one setting that
 * `PerRun` holds.
 */
#include "services/notifications/local_notification_settings.h"

#include "core/data/record_json.h"
#include "platform/files/folders.h"

namespace tavrin {

namespace {

LocalNotificationSettings BuiltInSettings() {
  auto settings = ReadRecord<LocalNotificationSettings>(LoadTuning("notifications"));
  // Only the notifications' own texts, so that the table is not held twice while they are read.
  const JsonField texts = JsonField::Load(AssetFolder() / "text" / "en.json",
                                          [](std::string_view key) { return key.starts_with("Notifications."); });
  const auto addContents = [&](LocalNotificationSettings::ActionNotification& kind, std::string_view name) {
    // Numbers count up from 1 and the first missing title ends the list: with titles 1, 2 and 4 in
    // the table, only 1 and 2 are added.
    for (int number = 1;; ++number) {
      const std::string key = fmt::format("Notifications.{}.{}.", name, number);
      const auto title = texts.Find(key + "Title");
      if (!title) return;
      kind.contents.push_back({title->As<std::string>(), texts[key + "Message"].As<std::string>()});
    }
  };
  addContents(settings.fullHeart, "FullHeart");
  addContents(settings.constructBuilding, "ConstructBuilding");
  addContents(settings.dailyLogin, "DailyLogin");
  addContents(settings.sessionEnd, "SessionEnd");
  addContents(settings.dailyReminder, "DailyReminder");
  return settings;
}

}  // namespace

LocalNotificationSettingsGameSetting& NotificationSettings() {
  struct Holder {
    LocalNotificationSettingsGameSetting value{BuiltInSettings()};
  };
  return PerRun<Holder>().value;
}

}  // namespace tavrin
