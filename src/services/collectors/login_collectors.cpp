/*
 * Keeps the login dates and counts in saved settings, and reports retention days to the cloud. The
 * retention collector checks once in Init and again when the cloud setting changes, since its
 * events need the cloud to be ready.
 */
#include "services/collectors/login_collectors.h"

#include "core/settings/game_setting_extensions.h"
#include "core/timing/file_time.h"
#include "core/timing/stored_moment.h"
#include "engine/time/time.h"
#include "services/analytics/analytics_service_initializer.h"
#include "services/analytics/cloud_events.h"
#include "services/sdk/service_settings.h"

namespace tavrin {

using std::chrono::days;

void LoginDataCollector::Init() {
  const WallTime now = Time::UtcNow();
  // Has to be read before the next line overwrites the saved date.
  const WallTime previous = NoLaterThanNow(FromFileTime(Logins().lastLoginDate.GetValue()));
  Logins().lastLoginDate.SetValue(ToFileTime(now));
  AddOne(Logins().totalLoginCount);

  // Days change at local midnight: two hours ahead of UTC, 23:30 UTC already belongs to the next
  // day.
  const auto localDay = [](WallTime moment) { return std::chrono::floor<days>(moment + Time::LocalOffset()); };
  if (localDay(previous) + days(1) == localDay(now)) {
    AddOne(Logins().consecutiveDailyLoginCount);
  } else {
    Logins().consecutiveDailyLoginCount.SetValue(0);
  }
}

void RetentionDataCollector::Init() {
  LongGameSetting& firstLogin = Logins().firstLoginDate;
  const StoredMoment first(firstLogin, MomentForm::FileTime);
  if (first.Raw() <= 0) first.SetNow();
  // Counts full spans of 24 hours since the first start, not calendar days, so 47 hours give 1.
  dayCount = static_cast<int>((Time::UtcNow() - first.Get()) / days(1));

  Services().cloudInitialized.OnChange.AddListener(this, &RetentionDataCollector::SendIfCloudIsReady);
  // Covers a cloud that was ready before the subscription above.
  SendIfCloudIsReady();
}

void RetentionDataCollector::ResetObject() { Services().cloudInitialized.OnChange.RemoveListeners(this); }

void RetentionDataCollector::SendIfCloudIsReady() const {
  const int lastSent = Logins().lastSendEventDay.GetValue();
  if (!AnalyticsServiceInitializer::CloudInitialized() || lastSent >= dayCount) return;
  auto day = std::find(RETENTION_DAYS.rbegin(), RETENTION_DAYS.rend(), dayCount);
  if (day == RETENTION_DAYS.rend()) return;

  // Runs backwards from the current day: on day 7 with 3 last sent, it sends D7, D5 and D4.
  // Storing 7 then keeps a later start on that day from sending them again.
  for (; day != RETENTION_DAYS.rend() && *day > lastSent; ++day) SimpleCloudEvent(fmt::format("D{}", *day)).Send();
  Logins().lastSendEventDay.SetValue(dayCount);
}

}  // namespace tavrin
