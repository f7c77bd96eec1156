/*
 * Takes a player through what goes wrong in a mission and what gets him out of it: more time,
 * hearts, hints and coins, gained by waiting, paying, watching ads or buying. A test begins with
 * ReturnAs, which gives the player a known purse, then presses buttons and compares the purse with
 * sums worked out from the prices. Most of them end with ExpectNowAndAfterRestart, which also
 * shows that the result was saved. The Await helpers stand between the steps because popups,
 * transitions and the clock take time.
 */
#include "core/popups/popup_stack.h"
#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "engine/canvas/text_label.h"
#include "gameplay/flow/level_timer.h"
#include "services/sdk/sdk.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "support/board_game_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Groups the three amounts so that one comparison covers them, and prints them in words when an
// expectation fails.
struct Purse {
  int coins, hearts, hints;

  friend bool operator==(const Purse&, const Purse&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
    return out << purse.coins << " coins, " << purse.hearts << " hearts, " << purse.hints << " hints";
  }
};

/// Runs out of time, hearts, hints and coins. Once the player is set up, it plays by touches alone.
class SetbacksTest : public BoardGameTest {
 protected:
  // Short enough to run out during a test. The two lengths differ, so an allocated time tells how
  // many revivals went into it: 4 + 2 * 5 = 14 is a stage revived twice.
  static constexpr int kStageSeconds = 4;
  static constexpr int kReviveSeconds = 5;

  /// Comes back to the town as a player who has got that far.
  void ReturnAs(int packIndex, Purse purse) {
    // The first launch is there to write the settings; the second starts the game again as a
    // player who finds them.
    LaunchPastSplash();
    Set("packIndex", packIndex);
    Set("coins", purse.coins);
    Set("hearts", purse.hearts);
    Set("hints", purse.hints);
    LaunchAsPlayer();
  }
  // Called after ReturnAs and before StartMission, so that the stage begins with the short time.
  // The revive time is changed in place, while the level times are replaced as a whole.
  static void ShortenTheClock() {
    Progress().levelTimes.SetValue({.defaultLevelTime = {.normalTime = kStageSeconds}});
    Progress().reviveTime.GetValue().reviveTime.normalTime = kReviveSeconds;
  }

  static Purse Owned() { return {Get("coins"), Get("hearts"), Get("hints")}; }
  // The second comparison follows a new launch, so an amount that was changed in memory but not
  // saved fails there. The caller is left in the restarted game.
  void ExpectNowAndAfterRestart(Purse purse) {
    EXPECT_EQ(Owned(), purse);
    LaunchAsPlayer();
    EXPECT_EQ(Owned(), purse) << "after a restart";
  }
  static int Reported(const std::string& name) {
    // An entry without a name counts as an empty one instead of throwing.
    return static_cast<int>(std::ranges::count_if(Sdk().journal.Entries(),
                                                  [&](const auto& entry) { return entry.value("name", "") == name; }));
  }

  /// The popups that are showing, without Pelko's remarks.
  static std::vector<PopupScreen> Dialogs() {
    std::vector<PopupScreen> popups = ActivePopups();
    std::erase_if(popups, [](PopupScreen id) { return id == PelkoDialog || id == FTUE_GameWorld; });
    return popups;
  }

  void See(const std::string& name, double seconds = 0.9) {
    Wait(seconds);
    Shot("setbacks_" + name);
  }

  static const Object& Popup(std::string_view name) {
    return *Scenes::Find("MainMenu")->Root().FindChild("Popups")->FindChild(name);
  }

  // A running clock is not enough, since a popup may still cover the board; the pause button can
  // be pressed once nothing lies over it.
  void AwaitClock() {
    Await("the clock", [] { return References::LevelTimer().Active() && !References::LevelTimer().Paused(); });
    Await("the board", [this] { return CanClick("HUD/Pause"); });
  }
  // Uses Dialogs and not ActivePopups, so a remark by Pelko that stays on view does not hold up
  // the wait.
  void AwaitTown() {
    Await("the town", [] { return GameStateManager::CurrentState() == GameState::InMenu && Dialogs().empty(); });
  }
  void StartMission() {
    Click("GameWorld/Play");
    Click("StartLevelPack/Play");
    AwaitClock();
  }
  // Needs a board in play. What comes next depends on the hearts left: the offer to try again, or
  // the way back to town.
  void QuitFromPause() {
    Click("HUD/Pause");
    Click("InGamePausePopup/Quit");
    Click("QuitLevelConfirmation/Quit");
  }
  void PayInStore() {
    AnswerStore("Buy");
    Click("IAPSuccess/Continue");
  }
};

TEST_F(SetbacksTest, AnEarlyMissionIsRevivedForFreeAndItsRewardsFlyHome) {
  ReturnAs(2, {100, 5, 3});
  ShortenTheClock();
  StartMission();
  // The heart is taken when the mission starts, 5 - 1 = 4, and comes back when it is won, as the
  // purse at the end shows.
  EXPECT_EQ(Owned(), (Purse{100, 4, 3}));

  AwaitPopup(OutOfTime);
  See("out_of_time_free");
  EXPECT_THAT(Texts(), Not(Contains("Mission 3"))) << "the bar steps aside for the popup's coin counter";
  EXPECT_FALSE(CanClick("OutOfTime/Pay"));
  ListenToSounds();
  Click("OutOfTime/Free");
  See("extra_time", 1);
  EXPECT_EQ(TimesHeard("board/extra_time"), 1);
  EXPECT_FALSE(References::LevelTimer().Active());
  EXPECT_THAT(driver->Buttons(), IsEmpty()) << "nothing can be done until the time has arrived";
  AwaitClock();
  // The revival adds to the stage's time instead of replacing it: 4 + 5 = 9.
  EXPECT_EQ(References::LevelTimer().AllocatedTime(), kStageSeconds + kReviveSeconds);
  // The cast drops the fraction, as the clock does: 8.7 seconds left are shown as 00:08.
  EXPECT_THAT(Texts(), Contains(fmt::format("00:{:02}", static_cast<int>(References::LevelTimer().TimeLeft()))))
      << "the clock shows the new time as soon as play goes on";
  EXPECT_THAT(Texts(), Not(Contains("00:00")));
  Shot("setbacks_revived");

  // The other stages get 100 seconds, so that the clock does not run out while they are being
  // solved.
  Progress().levelTimes.SetValue({.defaultLevelTime = {.normalTime = 100}});
  while (!LevelPackManager::IsCurrentPackCompleted()) {
    AwaitClock();
    Solve();
    Click("PuzzleComplete/Continue");
  }
  Click("ScoreScreen/Continue");
  AwaitPopup(Block_UI_Input);
  See("rewards", 1.1);
  // The purse counter still shows the old 100; the 20 coins of the reward are added when they
  // arrive, which makes the 120 below.
  EXPECT_THAT(Texts(), IsSupersetOf({"100", "0", "+20"})) << "the counters wait for what flies to them";
  See("rewards_flying", 0.55);
  See("rewards_home", 1.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"120", "3", "FULL", "Mission 4"}));
  ExpectNowAndAfterRestart({120, 5, 3});
}

TEST_F(SetbacksTest, ALaterMissionIsRevivedForCoinsForAnAdAndWithBoughtCoins) {
  ReturnAs(5, {50, 5, 3});
  ShortenTheClock();
  StartMission();

  AwaitPopup(OutOfTime);
  EXPECT_FALSE(CanClick("OutOfTime/Free") || CanClick("OutOfTime/BuyOffer"));
  Click("OutOfTime/Pay");
  EXPECT_FALSE(CanClick("OutOfTime/Pay")) << "a second tap would pay again";
  AwaitClock();
  // A revival costs 40 coins: 50 - 40 = 10. That is too little for a second one, which is what the
  // next steps rely on.
  EXPECT_EQ(Get("coins"), 10);

  // An ad that is cut short gives nothing, and can be tried again.
  AwaitPopup(OutOfTime);
  See("out_of_time_poor");
  Click("OutOfTime/WatchAd");
  Click("HouseAd/Close");
  See("ad_error");
  EXPECT_THAT(Dialogs(), ElementsAre(OutOfTime, AdError));
  Click("AdError/TryAgain");
  Click("HouseAd/Continue");
  AwaitClock();
  EXPECT_EQ(Get("coins"), 10);

  // Too few coins lead to the coin pack and back, whether it is bought or not.
  Click("OutOfTime/Pay");
  Click("CoinPackPopup/Close");
  Click("OutOfTime/Pay");
  Click("CoinPackPopup/Buy");
  AnswerStore("Cancel");
  See("purchase_error");
  EXPECT_EQ(Get("coins"), 10);
  Click("IAPError/TryAgain");
  PayInStore();
  Wait(1);
  // 10 coins and the 450 of the pack.
  EXPECT_THAT(Texts(), Contains("460")) << "the counter catches up although the coins had no time to fly";
  EXPECT_FALSE(CanClick("OutOfTime/BuyOffer"));
  Click("OutOfTime/Pay");
  AwaitClock();

  // Three revivals, by coins, by an ad and by coins again: 4 + 3 * 5 = 19. The closed ad and the
  // cancelled purchase added nothing.
  EXPECT_EQ(References::LevelTimer().AllocatedTime(), kStageSeconds + 3 * kReviveSeconds);
  EXPECT_EQ(Reported("FailedLevel:Revive:Coin"), 2);
  EXPECT_EQ(Reported("FailedLevel:Revive:Ad"), 1);
  // 50 - 40 + 450 - 40 = 420 coins. The three revivals belong to one try, so a single heart is
  // gone.
  ExpectNowAndAfterRestart({420, 4, 3});
}

TEST_F(SetbacksTest, EachTryCostsAHeartAndQuittingLeavesNothingToReopen) {
  ReturnAs(5, {100, 3, 3});
  ShortenTheClock();
  int quitsFromPause = 0;
  Signal::Get<QuitLevelFromPauseMenuSignal>().AddListener([&] { ++quitsFromPause; });
  StartMission();

  Click("HUD/Pause");
  Click("InGamePausePopup/Music");
  See("pause");
  EXPECT_EQ(Get("music"), false);
  Click("InGamePausePopup/Quit");
  See("quit");
  // The start has already taken one of the three hearts from the purse, yet the counter still
  // includes it.
  EXPECT_THAT(Texts(), Contains("3")) << "the heart at stake still counts";
  Click("QuitLevelConfirmation/KeepPlaying");
  // Twice the stage's time; if the clock ran on under the pause menu, the out-of-time popup would
  // have joined the list by now.
  Wait(2 * kStageSeconds);
  EXPECT_THAT(Dialogs(), ElementsAre(InGamePausePopup));
  Click("InGamePausePopup/Continue");
  AwaitClock();

  // One stage is cleared first, so that the new try can be seen to begin again at level 0 of the
  // pack.
  Solve();
  Click("PuzzleComplete/Continue");
  QuitFromPause();
  See("try_again");
  Click("TryAgain/Play");
  Wait(0.5);
  EXPECT_THAT(Texts(), Not(Contains("Back to town")));
  AwaitClock();
  EXPECT_EQ(Progress().currentLevel.GetValue(), LevelInformation(5, 0, LevelType::Normal));
  // Two tries have been started: 3 - 2 = 1.
  EXPECT_EQ(Get("hearts"), 1);

  Click("OutOfTime/Close");
  Click("QuitLevelConfirmation/KeepPlaying");
  Click("OutOfTime/Close");
  Click("QuitLevelConfirmation/Quit");
  Click("TryAgain/Close");
  AwaitPopup(Block_UI_Input);
  See("heart_lost", 1.5);
  AwaitTown();
  EXPECT_FALSE(PopupStack::IsFilled());
  EXPECT_EQ(Reported("FailedLevel:Exit"), 1);
  // The quit from the out-of-time popup and the question answered with KeepPlaying must not raise
  // this count.
  EXPECT_EQ(quitsFromPause, 1);

  // Without a heart there is no other try.
  StartMission();
  // This try took the last heart, so the transition to town follows directly, without the offer to
  // try again.
  QuitFromPause();
  EXPECT_THAT(Dialogs(), ElementsAre(LevelTransition));
  AwaitTown();
  See("no_hearts");
  EXPECT_TRUE(CanClick("GameWorld/NoHearts"));
  ExpectNowAndAfterRestart({100, 0, 3});
  EXPECT_FALSE(CanClick("GameWorld/Play"));
}

TEST_F(SetbacksTest, HeartsComeForCoinsForAnAdAndWithTime) {
  ReturnAs(5, {40, 0, 3});
  Click("GameWorld/Stars");
  See("more_stars");
  Click("EarnMoreStars/Play");
  Click("OutOfHearts/Pay");
  EXPECT_THAT(Dialogs(), ElementsAre(StartLevelPack));
  // A heart costs 30 coins: 40 - 30 = 10. The start popup opens at once, as the player was on his
  // way into a mission.
  EXPECT_EQ(Owned(), (Purse{10, 1, 3}));
  See("start");
  Click("StartLevelPack/Play");
  QuitFromPause();
  AwaitTown();

  // A heart that grows back under the coin pack is not followed by "Out of hearts" again.
  Click("GameWorld/NoHearts");
  See("out_of_hearts", 1.2);
  EXPECT_EQ(std::ranges::count(Texts(), "10"), 1) << "the town's coin counter steps aside for the popup's own";
  Click("OutOfHearts/Pay");
  // Ten minutes pass while the coin pack is open, enough for one heart to grow back.
  Do("skip 600");
  AwaitPopup(StartLevelPack);
  Click("CoinPackPopup/Close");
  EXPECT_THAT(Dialogs(), ElementsAre(StartLevelPack));
  Click("StartLevelPack/Close");

  Click("GameWorld/Hearts");
  Click("BuyMoreHearts/WatchAd");
  Click("HouseAd/Continue");
  Click("StartLevelPack/Close");
  // One heart grew back and one came from the ad; the coins are untouched.
  EXPECT_EQ(Owned(), (Purse{10, 2, 3}));

  Click("GameWorld/Hearts");
  Click("BuyMoreHearts/BuyOffer");
  AnswerStore("Buy");
  See("thanks_over_offer", 1);
  // The thanks tell how to go on upon their own panel, not on the dimmer, through which the offer behind shows.
  const Object& thanks = Popup("IAPSuccess");
  const Object* tapToContinue = FindUnder(thanks, [](const Object& object) {
    const auto* label = object.Find<TextLabel>();
    return label && label->Text() == "Tap to continue";
  });
  const Object* panel = FindUnder(thanks, [](const Object& object) { return object.Name() == "Panel"; });
  ASSERT_TRUE(tapToContinue && panel);
  const Rect text = tapToContinue->Get<UIRect>().WorldRect();
  // The intersection equals the text's own rectangle just when the text lies wholly inside the
  // panel.
  EXPECT_EQ(text.Intersection(panel->Get<UIRect>().WorldRect()), text);
  Click("IAPSuccess/Continue");
  Click("BuyMoreHearts/Pay");
  EXPECT_THAT(Dialogs(), ElementsAre(StartLevelPack));
  // The offer brought 300 coins and the third heart cost 30: 10 + 300 - 30 = 280.
  ExpectNowAndAfterRestart({280, 3, 3});
}

TEST_F(SetbacksTest, TheQuestionMakesWayForTheOfferToTryAgain) {
  ReturnAs(5, {100, 5, 3});
  StartMission();
  Click("HUD/Pause");
  Wait(1);
  Click("InGamePausePopup/Quit");
  ExpectOneAfterTheOther("Continue", "Are you sure?");
  Click("QuitLevelConfirmation/Quit");
  ExpectOneAfterTheOther("Are you sure?", "Try again");
  EXPECT_TRUE(IsShowing(TryAgain));
}

TEST_F(SetbacksTest, ABoughtHintIsUsedAtOnceAndTheClockWaitsMeanwhile) {
  ReturnAs(5, {60, 5, 0});
  StartMission();
  // Called once a hint has been obtained: it checks what is left after the hint was used, clears
  // the stage and returns with the next stage's clock running.
  const auto finishStage = [&](Purse expected) {
    AwaitClock();
    Wait(1);
    EXPECT_EQ(Owned(), expected);
    Solve();
    Click("PuzzleComplete/Continue");
    AwaitClock();
  };

  Click("HUD/Hint");
  // Compared exactly after two seconds of waiting, so even one frame of running time would fail.
  const float elapsed = References::LevelTimer().ElapsedTime();
  See("out_of_hints", 2);
  EXPECT_EQ(References::LevelTimer().ElapsedTime(), elapsed);
  ListenToSounds();
  Click("OutOfHint/WatchAd");
  Click("HouseAd/Continue");
  // The hint from the ad is spent at once, so the count is back at 0; the missing heart is the
  // mission's.
  finishStage({60, 4, 0});
  EXPECT_EQ(TimesHeard("ui/hint_reward"), 1) << "for the ad";

  Click("HUD/Hint");
  // The count starts afresh with each reading, otherwise the sound of the ad's hint would still be
  // in it.
  EXPECT_EQ(TimesHeard("ui/hint_reward"), 0) << "for the popup alone";
  Click("OutOfHint/Pay");
  // 50 coins buy two hints, one of which is used immediately: 60 - 50 = 10 coins and 2 - 1 = 1
  // hint.
  finishStage({10, 4, 1});
  EXPECT_EQ(TimesHeard("ui/hint_reward"), 1) << "for coins";

  // Takes away the hint left over, so that the button opens the popup again instead of using it.
  Set("hints", 0);
  Click("HUD/Hint");
  Click("OutOfHint/Pay");
  Click("CoinPackPopup/Close");
  Click("OutOfHint/BuyOffer");
  PayInStore();
  // The offer brings ten hints, of which one is used at once.
  finishStage({10, 4, 9});
  ExpectNowAndAfterRestart({10, 4, 9});
}

TEST_F(SetbacksTest, StarsThatGoToTheBankAreNotTakenOffTheCounter) {
  ReturnAs(10, {0, 5, 0});
  GameAreaGoalsManager::GetSave().AreaCompleted(CurrentArea().id, true);
  // The save was changed in place, so its listeners are told by hand.
  TownProgress().areaSave.CallChangeCallback();
  Set("stars", 1);
  // No mission is played: the completed pack and the return to the menu are announced by signals,
  // after the area and the star have been set.
  Signal::Get<LevelPackCompletedSignal>().Dispatch(LevelPackManager::GetLatestLevelPackInfo());
  // -1 stands for no signal at all, so the 1 expected below also proves that the counter was told
  // a value.
  int shown = -1;
  Signal::Get<SetCurrencyLabelValue>().AddListener([&](CurrencyLabelType type, int value) {
    if (type == CurrencyLabelType::Stars) shown = value;
  });
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  See("star_bank", 1.6);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(CanClick("GameWorld/Stars"));
}

TEST_F(SetbacksTest, TheStarterPackIsSoldOnce) {
  ReturnAs(19, {0, 5, 0});
  Click("StarterPack_1/Close");
  See("very_hard_town");
  Click("GameWorld/Play");
  See("very_hard_start");
  Click("StartLevelPack/Close");

  Click("GameWorld/StarterPack");
  See("starter_pack");
  Click("StarterPack_1/Buy");
  AnswerStore("Buy");
  See("success", 1);
  // The one 500 is the amount in the thanks; the second appears when the coin counter has caught
  // up.
  EXPECT_THAT(Texts(), Contains("500").Times(1)) << "the counters wait for the coins";
  Wait(1.5);
  EXPECT_THAT(Texts(), Contains("500").Times(2));
  Click("IAPSuccess/Continue");
  Wait(1);
  EXPECT_FALSE(CanClick("GameWorld/StarterPack"));

  ExpectNowAndAfterRestart({500, 5, 12});
  // Gives the offer time to open by itself; a popup over the town would make Play impossible to
  // press.
  Wait(2);
  EXPECT_TRUE(CanClick("GameWorld/Play"));
  EXPECT_FALSE(CanClick("GameWorld/StarterPack"));
}

}  // namespace
}  // namespace tavrin
