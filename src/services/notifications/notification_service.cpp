/*
 * Passes planned notifications on to the platform's notification center. The id travels as text in
 * the intent data, and when a tap opens the game, the constructor reads it back from there. The
 * channel is registered in the constructor, ahead of any notification that is sent to it.
 */
#include "services/notifications/notification_service.h"

#include <charconv>

#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

constexpr const char* kDefaultChannel = "default";

std::string ToText(LocalTime time) {
  using namespace std::chrono;
  // Splits the time into its date and the rest of the day. Fractions of a second are dropped: 7.9
  // seconds past 09:05 are written as 09:05:07.
  const local_days day = floor<days>(time);
  const year_month_day date(day);
  const hh_mm_ss clock(floor<seconds>(time - day));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// 0 for what is no number.
int ParseId(const std::string& text) {
  int id = 0;
  // The whole text has to be a number: "12" gives 12, but "12a" stops early and gives 0. A number
  // too large for an int leaves `id` untouched, so it gives 0 too.
  return std::from_chars(text.data(), text.data() + text.size(), id).ptr == text.data() + text.size() ? id : 0;
}

}  // namespace

PlatformNotifications::PlatformNotifications() {
  NotificationCenter& center = Sdk().notifications;
  center.RegisterChannel(
      {.id = kDefaultChannel, .name = "Default Channel", .description = "Notifications for the game"});
  // Without a tap `kNoneClicked` stays, so -1 means an ordinary start and 0 a tap whose text was
  // no number.
  if (center.OpenedWith()) clickedNotifications = ParseId(*center.OpenedWith());
}

void PlatformNotifications::CancelAllNotifications() { Sdk().notifications.CancelAll(); }

void PlatformNotifications::ScheduleNotification(const NotificationData& data) {
  Sdk().notifications.Send({.channel = data.category.empty() ? kDefaultChannel : data.category,
                            .title = data.title,
                            .text = data.message,
                            .smallIcon = "icon_0",
                            .largeIcon = "icon_1",
                            .fireTime = ToText(data.notifyTime),
                            .intentData = std::to_string(data.id)});
}

}  // namespace tavrin
