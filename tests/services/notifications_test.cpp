/*
 * Checks which local notifications are planned when the game closes, at what times, and when the
 * plan is withdrawn. A test starts the managers through Begin, changes hearts, stars, goals or
 * settings, and then calls Leave, which dispatches the closing signal and returns the resulting
 * plan as short texts. As the plan is made anew at each close, one test can go through several
 * situations in a row. The rules for permitted times are also tested on their own, without any
 * manager.
 */
#include "core/signals/application_signals.h"
#include "service_test.h"
#include "services/collectors/session_collectors.h"
#include "services/notifications/local_notification_manager.h"
#include "services/notifications/notification_scheduler.h"
#include "state/application/preferences.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"

namespace tavrin {
namespace {

using testing::SizeIs;

/// It is noon on 2 March.
class NotificationsTest : public ServiceTest {
 protected:
  // The frames give the answer to the permission request time to arrive, since the permission test
  // reads the switch directly after this call.
  void Begin() {
    Start<StarsManager, HeartsManager, GameAreaGoalsManager, NotificationClickedDataCollection,
          LocalNotificationManager>();
    Frames(3);
  }
  // Writing through the reference changes the settings in place, without SetValue. That is enough
  // here because they are read again at the next close.
  static LocalNotificationSettings& Settings() { return NotificationSettings().GetValue(); }
  static BoolGameSetting& Switch() { return Preferences().notificationsEnabled; }

  /// The plan after a close, as "id day hour:minute".
  static Texts Leave() {
    Signal::Get<ApplicationClosedSignal>().Dispatch();
    Texts plan;
    for (const auto& planned : Sdk().notifications.Planned()) {
      // Skips the eight characters of year and month and keeps day, hour and minute: a time ending
      // in "-03-02 12:45:00" becomes "02 12:45".
      plan.push_back(planned.intentData + " " + planned.fireTime.substr(8, 8));
    }
    return plan;
  }
};

TEST_F(NotificationsTest, TimesKeepOutOfSilentHoursAndApart) {
  const auto at = [](double hour) { return LocalTime(std::chrono::minutes(std::lround(hour * 60))); };
  TimeRuleValidator rules({.minMinutesBetweenNotifications = 60, .silentHours = {22, 8}});
  // The rows share one validator, and accepted times constrain the later ones. After 14:00 is
  // accepted, 13:30 and 14:30 are both too close, while 15:00 is exactly 60 minutes away and
  // passes. It passes although 14:30 was tried before, so refused times are not remembered. The
  // silent hours include their start and exclude their end: 22:00 is refused and 8:00 accepted.
  for (const auto& [hour, accepted] : {std::pair{23.5, false},
                                       {7.9, false},
                                       {8.0, true},
                                       {14.0, true},
                                       {14.5, false},
                                       {13.5, false},
                                       {14.0, false},
                                       {15.0, true},
                                       {22.0, false}}) {
    EXPECT_EQ(rules.TryAdd(at(hour)), accepted) << hour;
  }
  EXPECT_TRUE(TimeRuleValidator({.silentHours = {22, 8}}).TryAdd(at(23))) << "no spacing means no rules";
  // Equal start and end mean an empty window, not a whole day of silence.
  EXPECT_FALSE(TimeRuleValidator({.silentHours = {8, 8}}).IsWithinSilentHours(at(8)));
}

TEST_F(NotificationsTest, ThePlanFollowsTheGameAndTheLatestSettings) {
  Begin();
  const std::vector<LocalNotificationSettings::NotificationContent> words{{"Title", "Message"}};
  NotificationSettings().SetValue({.minMinutesBetweenNotifications = 60,
                                   .fullHeart = {1, words},
                                   .constructBuilding = {{2, words}, 3, 0},
                                   .sessionEnd = {{4, words}, 0, 45}});
  // Hearts are full and no goal can be paid for, so just the session end remains: noon plus 0
  // hours and 45 minutes.
  EXPECT_THAT(Leave(), ElementsAre("4 02 12:45"));

  Signal::Get<UseHeartSignal>().Dispatch(2);
  Wallet().stars.SetValue(100);
  // The session end at 12:45 has gone. The hearts are full again at some time between 12:00 and
  // 12:59, which is less than the required 60 minutes away and takes precedence. The building
  // reminder, three hours after the close, is far enough from it.
  EXPECT_THAT(Leave(), ElementsAre(testing::StartsWith("1 02 12:"), "2 02 15:00"));

  // Only a goal that is built already is cheap enough.
  const AreaGoals& goals = CurrentArea().goals;
  for (const GoalID id : {GoalID::Goal1, GoalID::Goal2, GoalID::Goal3})
    GameAreaGoalsManager::CompleteGoal(*goals.Find(id));
  // One star short of the next open goal, so the building reminder disappears and the one for full
  // hearts is left.
  Wallet().stars.SetValue(goals.Find(GoalID::Goal4)->cost - 1);
  EXPECT_THAT(Leave(), SizeIs(1));
}

TEST_F(NotificationsTest, DailyRemindersRunForAMonthUnlessTheirTimeIsImpossible) {
  struct Case {
    int hour;
    int min;
    std::string first;
  };
  Begin();
  Settings().sessionEnd = {.hour = 2};
  // With the clock at noon, 19:30 still falls on the day of the close, while 12:30 and 15:00 begin
  // on the next day although both are still to come. Hour 24 and minute -1 are no times of day:
  // they give an empty plan and one logged error.
  for (const Case& row : std::vector<Case>{
           {19, 30, "5 02 19:30"}, {12, 30, "5 03 12:30"}, {15, 0, "5 03 15:00"}, {24, 0, ""}, {19, -1, ""}}) {
    Settings().dailyReminder.hour = row.hour;
    Settings().dailyReminder.min = row.min;
    const Texts plan = Leave();
    // The plan is empty for the impossible times, where plan[0] would be undefined behaviour.
    EXPECT_EQ(plan.empty() ? "" : plan[0], row.first);
    EXPECT_THAT(plan, SizeIs(row.first.empty() ? 0 : 30));
    EXPECT_THAT(Console::TakeErrors(), SizeIs(row.first.empty()));
  }
}

TEST_F(NotificationsTest, ThePlanIsWithdrawnByTheSwitchAndByTheNextStart) {
  Begin();
  ASSERT_THAT(Leave(), testing::Not(IsEmpty()));
  Switch().SetValue(false);
  EXPECT_THAT(Leave(), IsEmpty());

  Switch().SetValue(true);
  const std::size_t planned = Leave().size();
  // "4" is the intent data of the session end notification, as if the player had opened the game
  // through it.
  Sdk().notifications.Tap("4");
  Restart();
  // The plan outlives the run that made it. Checking before Begin shows that it is the next start,
  // not the end of the run, that withdraws it.
  EXPECT_THAT(Sdk().notifications.Planned(), SizeIs(planned));
  Begin();
  EXPECT_THAT(Sdk().notifications.Planned(), IsEmpty());
  EXPECT_THAT(ReportedNames("design"), ElementsAre("Notification:Clicked:4"));

  Restart();
  Begin();
  // A tap is reported once; a further start must not report it again.
  EXPECT_THAT(ReportedNames("design"), IsEmpty());
}

TEST_F(NotificationsTest, ADeniedPermissionTurnsTheSwitchOffWhereOneIsNeeded) {
  // Android asks the user for permission to post notifications from API level 33 on. With 32 there
  // is nothing to deny, so the switch stays on.
  for (const int apiLevel : {32, 33}) {
    Restart();
    Sdk().notifications.apiLevel = apiLevel;
    Sdk().notifications.line.condition = ServiceCondition::Failing;
    Begin();
    EXPECT_EQ(Switch().GetValue(), apiLevel == 32);
  }
  // The API level is still 33 from the last pass above. Turning the switch on asks again: a
  // refusal turns it off once more, and a grant lets it stay on.
  for (const auto answer : {ServiceCondition::Failing, ServiceCondition::Normal}) {
    Sdk().notifications.line.condition = answer;
    Switch().SetValue(true);
    Frames(3);
    EXPECT_EQ(Switch().GetValue(), answer == ServiceCondition::Normal);
  }
}

}  // namespace
}  // namespace tavrin
