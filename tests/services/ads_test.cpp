/*
 * Runs the ads manager against an ad network whose condition the tests set, and checks what a show
 * returns, when ads load and which gates hold interstitials back. Begin restarts the services with
 * all gates open; a test then sets its own gates and lets time pass with Frames or Seconds. A show
 * takes a fixed order: ShowAd, some frames, Close on the network's side, and frames again before
 * its result is read.
 */
#include "core/signals/wallet_signals.h"
#include "engine/audio/audio_mixer.h"
#include "service_test.h"
#include "services/ads/ads_manager.h"
#include "services/collectors/economy_collectors.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

using enum AdPlacement;

class AdsTest : public ServiceTest {
 protected:
  /// With every gate open.
  void Begin(ServiceCondition condition = ServiceCondition::Normal) {
    Restart();
    // Set before the services start, so that their first attempt to load already meets this
    // condition.
    Sdk().ads.line.condition = condition;
    Settings().startInterstitialsAtLevel = Settings().minSecBetweenInterstitials = Settings().minMissionsBetweenAds = 0;
    Start<AdsDataCollection, AdsManager>();
    // Enough for a Normal network to have its ads loaded, which the tests that show an ad straight
    // away rely on.
    Frames(3);
  }
  static AdSettings& Settings() { return AdSettingsValue().GetValue(); }

  void Watch(AdPlacement placement) {
    // The frames before Close let the ad open, and those after it deliver the outcome.
    const auto show = AdsManager::ShowAd(placement);
    Frames();
    Sdk().ads.Close(true);
    Frames(2);
    ASSERT_TRUE(show.Result().IsCompleted());
  }
};

TEST_F(AdsTest, AShowSaysWhatCameOfIt) {
  struct Case {
    AdPlacement placement;
    ServiceCondition condition;
    bool watched;
    bool shown;
    bool completed;
  };
  using enum ServiceCondition;
  // A rewarded ad such as StoreCoin completes only if watched, while LevelQuit completes even when
  // closed early. Failing means shown but not completed, and Offline means not shown at all.
  for (const Case& row : std::vector<Case>{{StoreCoin, Normal, true, true, true},
                                           {StoreCoin, Normal, false, true, false},
                                           {StoreCoin, Failing, true, true, false},
                                           {StoreCoin, Offline, true, false, false},
                                           {LevelQuit, Normal, false, true, true},
                                           {LevelQuit, Failing, true, true, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", row.placement, int(row.condition), row.watched));
    Begin();
    Watch(StoreHint);  // Its reward must not carry over.
    // Called to drop the reports of the ad just watched, so that the count below covers this row's
    // show alone.
    Reported("ad");
    // Changed only now, after the ads were loaded, so the condition strikes the show and not the
    // loading.
    Sdk().ads.line.condition = row.condition;

    const auto show = AdsManager::ShowAd(row.placement);
    // Sound has to stop within ShowAd itself, before any frame runs, and only if an ad is shown.
    EXPECT_EQ(AudioMixer::IsListenerPaused(), row.shown);
    Frames();
    Sdk().ads.Close(row.watched);
    Frames();

    EXPECT_EQ(show.Result().shown, row.shown);
    EXPECT_EQ(show.Result().IsCompleted(), row.completed);
    // One report for the showing and one for the completion: 2 for a watched StoreCoin, 1 for one
    // closed early, 0 when offline.
    EXPECT_EQ(std::ssize(Reported("ad")), row.shown + row.completed);
    EXPECT_FALSE(AudioMixer::IsListenerPaused());
    EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
  }
}

TEST_F(AdsTest, ASecondShowIsRefusedAndAThrowingListenerStrandsNobody) {
  Begin();
  // Throws while the close is being announced. The waiting show must still get its result, and the
  // error must end up in the console once.
  Signal::Get<AdClosedSignal>().AddListener([] { throw std::runtime_error("listener"); });
  const auto first = AdsManager::ShowAd(StoreCoin);
  // The first ad is still open, so this one is answered at once as not shown, without disturbing
  // the first.
  EXPECT_FALSE(AdsManager::ShowAd(LevelQuit).Result().shown);
  Frames();
  Sdk().ads.Close(true);
  Frames();
  EXPECT_TRUE(first.Result().IsCompleted());
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("listener")));
}

TEST_F(AdsTest, AdsLoadOnceTheNetworkAnswers) {
  Begin(ServiceCondition::Slow);
  EXPECT_FALSE(AdsManager::IsAdReady(StoreCoin));
  Seconds(2 * ServiceLine::kSlowSeconds + 1);
  EXPECT_TRUE(AdsManager::IsAdReady(StoreCoin));

  Begin(ServiceCondition::Offline);
  Seconds(3.5);
  // No frame runs between this change and the next check, so nothing is ready yet. The manager
  // must then try again by itself within the next 1.1 seconds.
  Sdk().ads.line.condition = ServiceCondition::Normal;
  EXPECT_FALSE(AdsManager::IsAdReady(StoreCoin));
  Seconds(1.1);
  EXPECT_TRUE(AdsManager::IsAdReady(StoreCoin));
}

TEST_F(AdsTest, GatesHoldBackInterstitialsOnly) {
  struct Case {
    InterstitialAdMode mode;
    int packIndex;
    int seconds;
    int packStarts;
    bool ready;
  };
  using enum InterstitialAdMode;
  // Each mode looks only at its own gates: TimeBased passes with no pack starts, MissionBased with
  // no time, and Both needs the two. Pack index 2 is too early even when the rest is met, and a
  // mode outside the enum adds no gate.
  for (const Case& row : std::vector<Case>{{TimeBased, 3, 2, 0, true},
                                           {TimeBased, 2, 2, 3, false},
                                           {TimeBased, 3, 1, 3, false},
                                           {MissionBased, 3, 0, 3, true},
                                           {MissionBased, 3, 2, 2, false},
                                           {Both, 3, 2, 3, true},
                                           {Both, 3, 1, 3, false},
                                           {Both, 3, 2, 2, false},
                                           {InterstitialAdMode(7), 3, 0, 0, true}}) {
    Begin();
    // Fields not named here return to their defaults, which undoes the zeros of Begin. The rows
    // rest on those defaults: interstitials open at pack index 3 and after 3 pack starts.
    Settings() = {
        .intersitialAdMode = row.mode, .minSecBetweenInterstitials = 2, .enabledPlacements = {LevelQuit, StoreCoin}};
    Progress().packIndex.SetValue(row.packIndex);
    Seconds(row.seconds);
    // Each of these signals counts as one pack start.
    for (int i = 0; i < row.packStarts; ++i) Signal::Get<UseHeartSignal>().Dispatch(1);

    EXPECT_EQ(AdsManager::IsAdReady(LevelQuit), row.ready)
        << fmt::format("{} {} {} {}", row.mode, row.packIndex, row.seconds, row.packStarts);
    // The rewarded StoreCoin passes whatever the gates say. StoreHint is not among the enabled
    // placements, and adsEnabled turns off even the enabled ones.
    EXPECT_TRUE(AdsManager::IsAdReady(StoreCoin));
    EXPECT_FALSE(AdsManager::IsAdReady(StoreHint));
    Settings().adsEnabled = false;
    EXPECT_FALSE(AdsManager::IsAdReady(StoreCoin));
  }
}

TEST_F(AdsTest, ARewardedAdRestartsEachGateIfItIsSetTo) {
  for (const auto mode : {InterstitialAdMode::TimeBased, InterstitialAdMode::MissionBased}) {
    for (const bool restarts : {true, false}) {
      Begin();
      Settings().intersitialAdMode = mode;
      Settings().minSecBetweenInterstitials = Settings().minMissionsBetweenAds = 1;
      Settings().rewardedAdResetsInterstitialTimer = restarts;
      // One signal and one second meet both minimums, so LevelQuit would be ready in either mode.
      // Whether it still is after the rewarded ad shows if that ad restarted the gate.
      Signal::Get<UseHeartSignal>().Dispatch(1);
      Seconds(1);
      Watch(StoreCoin);
      EXPECT_EQ(AdsManager::IsAdReady(LevelQuit), !restarts);
    }
  }
}

}  // namespace
}  // namespace tavrin
