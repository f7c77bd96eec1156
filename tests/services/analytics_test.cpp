/*
 * Exercises the analytics events and the collectors that send them, with simulated services that
 * write what they receive to a journal. A test starts the managers it needs, lets frames or clock
 * time pass, sends events or dispatches signals, and compares the journal's entries with the
 * expected JSON. Reading entries through the fixture's helpers also empties the journal, so each
 * comparison covers what was sent since the previous reading. Services come up over frames, which
 * makes the order of starting, waiting and sending part of what is tested.
 */
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "service_test.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_service_initializer.h"
#include "services/analytics/cloud_events.h"
#include "services/attribution/attribution_manager.h"
#include "services/collectors/economy_collectors.h"
#include "services/collectors/login_collectors.h"
#include "services/collectors/session_collectors.h"
#include "services/purchasing/purchasing_manager.h"
#include "services/sdk/cloud_sdk_initializer.h"
#include "services/sdk/social_sdk_manager.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

using AnalyticsTest = ServiceTest;
using nlohmann::json;
using testing::SizeIs;

// In seconds, the unit in which the clock is advanced.
constexpr double kDay = 24 * 3600;

TEST_F(AnalyticsTest, GameStatsEventsHaveTheirWireForm) {
  using enum ProgressionEvent::ProgressionType;
  // A level list ends at its first empty name. This event has none before the gap and leaves no
  // entry at all, while the next one keeps "a" and loses "c". That is why three sends give two
  // entries.
  ProgressionEvent::Create_P2(Fail, "", "b").Send();
  ProgressionEvent::Create_P3(End, "a", "", "c").Send();
  ProgressionEvent::Create_P3(Fail, "a", "b", "c").Send({{"Level", 3}});
  EXPECT_EQ(json(Reported("progression")), R"([{"status": "complete", "levels": ["a"]},
      {"status": "fail", "levels": ["a", "b", "c"], "fields": {"Level": 3}}])"_json);

  ResourceEvent(ResourceItemID::Coin).Used(ResourceSourceID::Town, "Goal", 5);
  EXPECT_EQ(json(Reported("resource")),
            R"([{"flow": "sink", "currency": "Coin", "amount": 5, "itemType": "Town", "itemId": "Goal"}])"_json);

  // The prices catch both simple conversions to cents. In doubles 19.99 * 100 is slightly below
  // 1999 and 0.29 * 100 slightly below 29, so plain truncation would lose a cent. Rounding to the
  // nearest cent would turn 1.009 into 101, where 100 is expected. Negative amounts mirror the
  // positive ones.
  for (const auto& [price, cents] : {std::pair{19.99, 1999}, {2.5, 250}, {0.29, 29}, {1.009, 100}, {-1.009, -100}}) {
    BussinessEvent("Shop", "IAP", "id", price, "USD").Send();
    EXPECT_EQ(Reported("business").at(0)["amount"], cents);
  }

  AdEvent ad(AdEvent::AdType::Rewarded, "network");
  ad.SendAdStarted("StoreCoin");
  // The duration is reported in whole seconds with the fraction dropped: 90.7 becomes 90, not 91.
  clock.Advance(90.7);
  ad.SendAdFinished("StoreCoin");
  EXPECT_EQ(Reported("ad").at(1)["duration"], 90);
}

TEST_F(AnalyticsTest, CloudEventsPassOnlyOnceTheCloudIsReady) {
  const IntParameter count("count", 7);
  const BaseParameterGeneric<bool> unsupported("flag", true);
  const auto sendAll = [&] {
    // A parameter that cannot be sent still takes a place in the event, under a name numbered by
    // the invalid ones so far. The bool becomes Invalid_0, and the null pointer, though third in
    // the list, becomes Invalid_1.
    SimpleCloudEvent("simple").Send({&unsupported, &count, nullptr});
    IAPCloudEvent{"purchased"}.Send();
    AdImpressionCloudEvent{}.Send();
  };

  Start<CloudSdkInitializer, AnalyticsServiceInitializer>();
  sendAll();
  // No frame has run since the start, so the cloud is not ready and two of the three events are
  // dropped. They are not queued either: after the frames below, the journal holds just the three
  // events of the second sendAll.
  EXPECT_THAT(ReportedNames("event"), ElementsAre("ad_impression"));
  Frames();
  sendAll();
  const auto events = Reported("event");
  ASSERT_THAT(events, SizeIs(3));
  EXPECT_EQ(events[0]["parameters"], R"({"Invalid_0": 0, "count": 7, "Invalid_1": 0})"_json);

  Restart();
  // The condition has to be in place before the start, so that the initialisation itself meets the
  // failure.
  Sdk().cloud.line.condition = ServiceCondition::Failing;
  Start<CloudSdkInitializer, AnalyticsServiceInitializer>();
  Frames();
  EXPECT_FALSE(AnalyticsServiceInitializer::CloudInitialized());
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("dependencies")));
}

TEST_F(AnalyticsTest, TheJournalStaysWithinItsSize) {
  // 700 events of more than 1000 bytes each come to over 700,000 bytes, enough to make the journal
  // move on to a second file. The byte 0xff is not valid UTF-8, which nlohmann's dump answers with
  // an exception by default, so the text also checks that such names can be written.
  for (int i = 0; i < 700; ++i) DesignEvent(std::string(1000, 'x') + "\xff").Send();
  EXPECT_LE(std::filesystem::file_size(FileNamed("events.jsonl")), EventJournal::kLargestFile);
  // file_size throws when the file does not exist, so this line also requires that the older file
  // was made. Both sizes are read before Reported, which removes the current file.
  EXPECT_LE(std::filesystem::file_size(FileNamed("events.jsonl.1")), EventJournal::kLargestFile);
  EXPECT_THAT(Reported("design"), testing::Not(IsEmpty()));
}

TEST_F(AnalyticsTest, RetentionDaysAreStoredOnlyWhenTheyWereSent) {
  struct Case {
    int daysLater;
    bool cloudAnswers;
    Texts sent;
    int stored;
  };
  // Both values are carried from row to row by hand and put back after each restart, so the rows
  // form one history and their order matters. The -1 stands for a player for whom no day has been
  // sent yet.
  std::int64_t firstLogin = 0;
  int stored = -1;
  // The launches fall on days 0, 0, 1, 3, 6 and 7 after the first login. Day 1 goes unsent, so it
  // stays unstored, and day 3 sends D3, D2 and D1, newest first. Day 6 sends nothing and leaves 3
  // stored; day 7 then sends D7 together with the missed D5 and D4.
  for (const Case& row : std::vector<Case>{{0, true, {"D0"}, 0},
                                           {0, true, {}, 0},
                                           {1, false, {}, 0},
                                           {2, true, {"D3", "D2", "D1"}, 3},
                                           {3, true, {}, 3},
                                           {1, true, {"D7", "D5", "D4"}, 7}}) {
    clock.Advance(row.daysLater * kDay);
    Restart();
    Logins().firstLoginDate.SetValue(firstLogin);
    Logins().lastSendEventDay.SetValue(stored);
    Start<RetentionDataCollector, CloudSdkInitializer, AnalyticsServiceInitializer>();
    // The bool serves as the number of frames: with 0 the cloud gets no frame in which to become
    // ready, with 1 it does.
    Frames(row.cloudAnswers);
    EXPECT_EQ(ReportedNames("event"), row.sent);
    firstLogin = Logins().firstLoginDate.GetValue();
    stored = Logins().lastSendEventDay.GetValue();
    EXPECT_EQ(stored, row.stored);
  }
}

TEST_F(AnalyticsTest, LoginsOnConsecutiveDaysAreCounted) {
  // Each pair holds the days since the previous login and the streak expected after it. The streak
  // grows when exactly one day has passed; a second login on the same day puts it back to 0, and
  // so does a gap of two days.
  for (const auto& [daysLater, streak] : {std::pair{0, 0}, {1, 1}, {1, 2}, {0, 0}, {1, 1}, {2, 0}}) {
    clock.Advance(daysLater * kDay);
    Start<LoginDataCollector>();
    EXPECT_EQ(Logins().consecutiveDailyLoginCount.GetValue(), streak);
  }
  // Each of the six starts counts here, the repeated one on the same day included.
  EXPECT_EQ(Logins().totalLoginCount.GetValue(), 6);
}

TEST_F(AnalyticsTest, LeavingTheGameReportsTheSession) {
  Start<LevelPackSessionStats>();
  const LevelPackInfo pack(4, PackDifficulty::Normal);
  Progress().packIndex.SetValue(4);
  // Indices count from 0 and the reports from 1: pack 4 and level 2 appear as "LeftMidLevel:5:3".
  Progress().currentLevel.SetValue({4, 2, LevelType::Normal});
  const auto leave = [&] {
    Signal::Get<ApplicationClosedSignal>().Dispatch();
    return ReportedNames("design");
  };

  Signal::Get<LevelPackStartSignal>().Dispatch(pack);
  // The start and the two revivals make three attempts, against two failures. The last revival
  // leaves the level in play, hence the LeftMidLevel entry.
  for (int i = 0; i < 2; ++i) {
    Signal::Get<LevelPackFailedSignal>().Dispatch(pack);
    Signal::Get<LevelPackRevivedSignal>().Dispatch(pack);
  }
  EXPECT_THAT(leave(), ElementsAre("Session:TotalLevelCompleted:0", "Session:TotalFailedLevels:2",
                                   "Session:TotalAttempts:3", "Session:LeftAfterFail:5", "Session:LeftMidLevel:5:3"));

  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  Signal::Get<LevelPackStartSignal>().Dispatch(pack);
  Signal::Get<LevelPackCompletedSignal>().Dispatch(pack);
  // The totals run on from the first report. No failure was dispatched in between, yet the count
  // goes from 2 to 3: the revived attempt that was given up counts as one.
  EXPECT_THAT(leave(), ElementsAre("Session:TotalLevelCompleted:1", "Session:TotalFailedLevels:3",
                                   "Session:LeftAfterSuccess:5"));

  // Counts up to 10 stand for themselves, with negative ones raised to 0. Above that, a range
  // includes its upper end: 15 belongs to "10_15" and 50 to "45_50", while 51 is already "50Plus".
  for (const auto& [count, range] :
       {std::pair{-3, "0"}, {10, "10"}, {11, "10_15"}, {15, "10_15"}, {50, "45_50"}, {51, "50Plus"}}) {
    EXPECT_EQ(LevelPackSessionStats::GetRange(count), range);
  }
}

TEST_F(AnalyticsTest, APurchaseIsReportedEverywhereWithoutASecret) {
  Start<IAPPurchaseDataCollection, CloudSdkInitializer, AnalyticsServiceInitializer, AdsManager, AttributionManager>();
  // The frames let the services come up first, as a cloud event sent earlier would be dropped.
  Frames(2);
  Signal::Get<PurchaseSuccessSignal>().Dispatch({IAPProduct::HintPack_1, "Hints", {"EUR", 0.99}, "secret", "t-1"});

  // The raw entries cover every service and type at once, including the fields that Reported
  // strips. Reading them this way leaves the journal in place for the Reported call below.
  const std::string journal = json(Sdk().journal.Entries()).dump();
  EXPECT_THAT(journal, testing::AllOf(HasSubstr("business"), HasSubstr(R"("productID":"com.brisvane.hintpack_1")")));
  EXPECT_THAT(journal, testing::Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("localstandin"))));
  EXPECT_EQ(json(Reported("purchase")), R"([{"name": "purchased", "revenue": 0.99, "currency": "EUR",
      "transactionId": "t-1", "productId": "com.brisvane.hintpack_1"}])"_json);
}

TEST_F(AnalyticsTest, AttributionStartsAfterTheAdsAndReportsDeepLinks) {
  Sdk().ads.line.condition = ServiceCondition::Slow;
  Start<AdsManager, AttributionManager>();
  Seconds(1);
  EXPECT_THAT(Reported("start"), IsEmpty());
  Seconds(ServiceLine::kSlowSeconds);
  EXPECT_THAT(Reported("start"), SizeIs(1));

  Sdk().attribution.OpenDeepLink("tavrin://town");
  Frames();
  EXPECT_EQ(AttributionManager::DeepLinkURL(), "tavrin://town");
  EXPECT_EQ(json(Reported("event")),
            R"([{"name": "deepSourceLinkOpen", "parameters": {"url": "tavrin://town"}}])"_json);
}

TEST_F(AnalyticsTest, TheSocialServiceHearsOfEachActivationOnceItHasStarted) {
  for (const bool works : {true, false}) {
    Restart();
    Sdk().social.line.condition = works ? ServiceCondition::Normal : ServiceCondition::Failing;
    Start<SocialSdkManager>();
    for (int i = 0; i < 2; ++i) {
      run->SetFocus(false);
      run->SetFocus(true);
      Frames();
      // The service recovers after the first activation. In the failing case this must not start
      // it belatedly, so nothing is reported for the second activation. In the working case the
      // first activation comes before any frame has run and is still reported.
      Sdk().social.line.condition = ServiceCondition::Normal;
    }
    EXPECT_EQ(SocialSdkManager::Instance()->IsInitialized(), works);
    EXPECT_THAT(Reported("activateApp"), SizeIs(works ? 2 : 0));
  }
}

}  // namespace
}  // namespace tavrin
