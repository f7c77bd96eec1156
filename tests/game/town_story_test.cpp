/*
 * Follows one player through the first area of the town: the guided lessons, the remaining goals,
 * the area's gift, and the star bank with its leaderboard. Each stage builds on the saved state of
 * the one before, so the order of the steps matters and a failure early on tends to bring others
 * after it. Exact totals of coins, hints, stars and journal entries catch rewards that are missed
 * or given twice. A relaunch at the end checks that the result was saved and that the gift does
 * not come again.
 */
#include "engine/canvas/ui_rect.h"
#include "gameplay/flow/level_timer.h"
#include "services/sdk/sdk.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "support/town_game_test.h"
#include "town/leaderboard/leaderboard_data.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;
using testing::HasSubstr;

/// Rebuilds the town by touches. Only stars are granted outright, and all of a pack's levels but the last are skipped.
class TownStoryTest : public TownGameTest {
 protected:
  // The running number puts the pictures in the order they were taken and keeps repeated names
  // apart: a third call for the goals gives town_02_goals.
  void See(const std::string& name, double seconds = 0.8) {
    Wait(seconds);
    Shot(fmt::format("town_{:02}_{}", shots++, name));
  }

  // Part of the line is enough. The extra 1.2 seconds let the bubble settle before it is pictured
  // and touched.
  void AwaitLine(const std::string& words) {
    Await(words, [&] { return testing::Matches(Contains(HasSubstr(words)))(Texts()); });
    See("lesson", 1.2);
  }

  void FinishPackAndComeHome() {
    AwaitInput();
    // Stops with one level to go, so a pack of five is skipped up to index 4 and the last level is
    // really solved.
    while (LevelPackManager::CurrentLevelIndex() + 1 < LevelPackManager::CurrentPackLevelCount()) {
      LevelPackManager::LevelCompleted();
    }
    // The condition also clears the way: each time it is asked, it closes a tutorial that is in
    // front or uses the hint that a lesson demands. The level is free once the timer runs.
    Await("the level to be free", [&] {
      if (IsShowing(TutorialPopup)) Click("TutorialPopup/Close");
      if (IsShowing(FTUE_4_1_Popup)) Click("HUD/Hint");
      return !IsShowing(TutorialPopup) && !IsShowing(LevelTransition) && References::LevelTimer().Active();
    });
    Solve();
    Await(
        "the town",
        [&] {
          // Presses whichever button is there, because an ad may or may not come between the two
          // result screens.
          for (const char* button : {"PuzzleComplete/Continue", "HouseAd/Continue", "ScoreScreen/Continue"}) {
            if (CanClick(button)) Click(button);
          }
          return GameStateManager::CurrentState() == GameState::InMenu;
        },
        60);
  }

  void PlayPack() {
    Click("GameWorld/Play");
    EXPECT_FALSE(IsShowing(FTUE_GameWorld));
    Click("StartLevelPack/Play");
    FinishPackAndComeHome();
  }

  void FollowTheLessons() {
    AwaitLine("Welcome to Tavrin");
    Click("FTUE_GameWorld/Bubble");
    AwaitLine("Tap Build, and");
    Click("GameWorld/Build");
    See("goals");
    // The lesson holds the player in the list until the first goal is chosen.
    EXPECT_FALSE(CanClick("AreaGoalsPopup/Close"));
    Click("AreaGoalsPopup/Goal1");
    See("paying");
    Wait(1.5);
    for (int moment = 0; moment < 8; ++moment) See("construction", 0.7);
    AwaitLine("Start the next mission");

    PlayPack();
    AwaitLine("Keep going");
    Click("FTUE_GameWorld/Bubble");
    EXPECT_FALSE(IsShowing(FTUE_GameWorld));

    PlayPack();
    AwaitLine("Tap Build whenever");
    // Opening the list is what ends this lesson, unlike the one before, which goes at a touch of
    // its bubble.
    Click("GameWorld/Build");
    EXPECT_FALSE(IsShowing(FTUE_GameWorld));
    Click("AreaGoalsPopup/Info");
    See("stars", 1.2);
    Click("FTUE_StarInformation/Continue");
    AwaitLine("Start the next mission");

    PlayPack();
    AwaitLine("Swipe sideways");
    SwipeTo(1);
    Await("the last lesson to end", [] { return !IsShowing(FTUE_GameWorld); }, 8);
  }

  /// Odd goals at their sign posts, even ones from the list. The bakery's gift is doubled.
  void Build(int index) {
    if (index % 2 == 1) {
      SwipeTo(index);
      TapSign(index);
    } else {
      Click("GameWorld/Build");
      if (index == 2) See("goals");
      Click(fmt::format("AreaGoalsPopup/{}", GoalID(index)));
    }
    AwaitPopup(AreaGoalGiftPopup);
    if (index == 1) {
      Click("AreaGoalGiftPopup/Double");
      Click("HouseAd/Continue");
      See("doubled", 1.5);
      // A gift can be doubled only once.
      EXPECT_FALSE(CanClick("AreaGoalGiftPopup/Double"));
    }
    if (index == 6) See("gift");
    Click("AreaGoalGiftPopup/Claim");
    AwaitEndOfConstruction();
    // The lessons have already built the goal at index 0, so the count is one ahead of the index.
    EXPECT_EQ(BuiltCount(), index + 1);
    if (index < 9) See("built");
  }

  static int CountOfEvents(const std::string& part) {
    // Searches the whole text of each entry, so the part may come from any field, and an entry
    // counts once however often it holds the part.
    return static_cast<int>(std::ranges::count_if(
        Sdk().journal.Entries(), [&](const auto& entry) { return entry.dump().find(part) != std::string::npos; }));
  }

  int shots = 0;
};

TEST_F(TownStoryTest, FromTheFirstLessonToTheLeaderboard) {
  LaunchPastSplash();
  // The tutorial pack is won, as far as the town can tell.
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Signal::Get<LevelPackCompletedSignal>().Dispatch({});
  Set("packIndex", 1);
  Set("stars", 3);
  // Comes after the pack index and the stars are set, so the town finds both in place when the
  // player returns to it.
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  FollowTheLessons();
  for (const char* lesson : {"FirstBuilding", "BuildingPopup", "WorldScroll"})
    EXPECT_EQ(CountOfEvents(lesson), 2) << lesson;

  // Read after the lessons, so that only the gifts of the goals built below count towards the
  // totals.
  const int coins = Get("coins");
  const int hints = Get("hints");
  // The nine goals left cost 152 stars together. The other 4 are there to show up as the
  // leaderboard score once the area is finished.
  Set("stars", 152 + 4);
  for (int index = 1; index < 10; ++index) Build(index);
  EXPECT_EQ(CountOfEvents("Building:Completed:Area1:"), 10);
  // The first term is the bakery's gift of 30, doubled by the ad. The sum comes to 480 coins.
  EXPECT_EQ(Get("coins"), coins + 2 * 30 + 50 + 70 + 50 + 100 + 150);
  EXPECT_EQ(Get("hints"), hints + 1 + 2 + 1 + 3 + 3);

  AwaitPopup(AreaGiftPopup);
  See("area_gift", 1.5);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Sunflowers", "Doughnuts", "Balloons"}));
  Click("AreaGiftPopup/Claim");
  See("collecting", 0.6);
  See("finished", 1.5);
  EXPECT_FALSE(CanClick("GameWorld/Build"));
  EXPECT_EQ(LeaderboardData().PlayerData().Score(), 4);

  PlayPack();
  See("remark", 4.5);
  // With nothing left to build, the stars of a won pack go straight to the bank and none stay in
  // hand.
  EXPECT_EQ(Get("stars"), 0);
  const int banked = LeaderboardData().PlayerData().Score();
  EXPECT_GE(banked, 4 + 3);

  Click("GameWorld/StarBank");
  See("bank", 1.5);
  Click("FTUE_StarBank/Continue");
  See("name");
  EXPECT_FALSE(CanClick("StarBankSetNamePopup/Confirm"));
  const auto* field = Scenes::Find("MainMenu")->Root().FindChild("StarBankSetNamePopup")->FindChild("Name");
  Tap(driver->PixelOf(field->Get<UIRect>().ScreenCenter()));
  ListenToSounds();
  // Angle brackets and braces could be taken for markup or a format placeholder. The name has to
  // appear on the leaderboard just as typed, also after the restart.
  Do("type <b>Ada{0}");
  EXPECT_EQ(TimesHeard("ui/key"), 1) << "the driver types it as one piece, as a paste would come";
  Click("StarBankSetNamePopup/Confirm");
  See("leaderboard", 1.5);
  EXPECT_THAT(Texts(), Contains("<b>Ada{0}"));

  // Compared after the relaunch, to show that the gifts were saved and are not paid out again.
  const auto wallet = std::pair(Get("coins"), Get("hints"));
  LaunchAsPlayer();
  EXPECT_EQ(std::pair(Get("coins"), Get("hints")), wallet);
  EXPECT_EQ(BuiltCount(), 10);
  EXPECT_FALSE(IsShowing(AreaGiftPopup));
  See("restarted");
  Click("GameWorld/StarBank");
  See("leaderboard", 1.5);
  EXPECT_THAT(Texts(), Contains("<b>Ada{0}"));
  EXPECT_EQ(LeaderboardData().PlayerData().Score(), banked);
}

}  // namespace

}  // namespace tavrin
