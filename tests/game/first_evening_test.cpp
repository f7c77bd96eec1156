/*
 * Plays from the first story panel through the tutorial and five more missions, then starts again
 * to see that the progress was kept. Each helper leaves the game on the screen where the next one
 * begins, so their order is fixed: story, tutorial, town, then start, mission and town for each
 * pack. Waits depend on popups and game state where timing varies, and the shots on the way record
 * what a player would see.
 */
#include "gameplay/flow/level_timer.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/star_chest_manager.h"
#include "support/board_game_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;

/// Plays as a new player does, by touches alone.
class FirstEveningTest : public BoardGameTest {
 protected:
  // The running number keeps pictures in order of play and stops repeated names from overwriting
  // one another: evening_00_comic, then evening_01_comic.
  void See(const std::string& name, double seconds = 0.7) {
    Wait(seconds);
    Shot(fmt::format("evening_{:02}_{}", shots++, name));
  }

  void PlayStory() {
    for (int panel = 0; panel < 5; ++panel) {
      See("comic");
      Click("StoryComicStrip/Next");
    }
    for (int page = 0; page < 3; ++page) {
      See("introduction");
      // The board must ignore touches while the introduction covers it.
      EXPECT_FALSE(AcceptsInput());
      Click("FTUE_1_1_Popup/Next");
    }
  }

  void PlayTutorial() {
    See("first_level", 1.8);
    Solve();
    See("first_ride", 1.2);

    AwaitPopup(TutorialPopup);
    See("passengers", 2);
    Click("TutorialPopup/Close");
    See("second_level");
    Solve();

    AwaitPopup(FTUE_1_3_Popup);
    AwaitInput();
    // Reaches the end of the path but leaves a tile uncovered, to bring up the hint about it. The
    // tap on the first cell comes before the level is solved properly.
    Drag({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}});
    See("missed_tile", 1);
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("You missed a tile")));
    TapCell({0, 0});
    Wait(0.5);
    Solve();

    for (const PopupScreen lesson : {FTUE_1_4_Popup, FTUE_1_5_Popup}) {
      AwaitPopup(lesson);
      See("lesson");
      Solve();
    }
    AwaitPopup(FTUE_ScoreScreen);
    See("first_score", 1.2);
    Click("FTUE_ScoreScreen/Continue");
    See("to_town");
  }

  void AwaitTown() {
    Await("the town", [] { return GameStateManager::CurrentState() == GameState::InMenu; });
    See("town", 1);
  }

  void StartMission() {
    Click("GameWorld/Play");
    See("start");
    Click("StartLevelPack/Play");
    See("to_board", 0.2);
  }

  void PlayMission(int pack) {
    // The first level is entered without asking whether the pack is complete; from then on that
    // answer ends the loop.
    for (int level = 0; level == 0 || !LevelPackManager::IsCurrentPackCompleted(); ++level) {
      // Waits for the saved position to reach this level, so that a slow change of level is not
      // mistaken for the new one.
      Await("the level",
            [=] { return Progress().currentLevel.GetValue() == LevelInformation(pack, level, LevelType::Normal); });
      if (level == 0) See("mission_start", 1.2);
      // A lesson holds the clock back for as long as it is read.
      for (const auto& [lesson, button] :
           {std::pair{TutorialPopup, "TutorialPopup/Close"}, {FTUE_4_1_Popup, "HUD/Hint"}}) {
        if (!IsShowing(lesson)) continue;
        Wait(3);
        // Three seconds have passed with the lesson open, and none of them may count against the
        // player.
        EXPECT_EQ(References::LevelTimer().ElapsedTime(), 0);
        Click(button);
        lessonsSeen.emplace_back(pack, lesson);
      }
      Await("the clock", [] { return References::LevelTimer().Active(); });
      // One heart is out while a mission is played; the test ends by finding all five back.
      EXPECT_EQ(Get("hearts"), 4);
      if (level < 2) See("stage");
      Solve();
      AwaitPopup(PuzzleComplete);
      // In the other packs the tap comes before the popup has even opened.
      if (pack == 1) See("stage_cleared", 1.3);
      Click("PuzzleComplete/Continue");
    }
    SitThroughAds([] { return IsShowing(ScoreScreen); });
    // One pack takes the skip button, so both ways through the score are covered.
    if (pack == 2) Click("ScoreScreen/Skip");
    See("score", 2.5);
    // A progress of 1 means that the chest is full and can be tapped.
    if (StarChestManager::Progress() >= 1) {
      Click("ScoreScreen/StarChest");
      See("chest", 0.4);
      See("chest", 1.5);
      ++chestsOpened;
    }
    Click("ScoreScreen/Continue");
    SitThroughAds([] { return IsShowing(LevelTransition); });
  }

  // The condition also acts: on each check it closes an advert that can be closed, then asks
  // whether the awaited screen is there. This works for no advert, one or several in a row.
  void SitThroughAds(const std::function<bool()>& over) {
    Await("the next screen", [&] {
      if (CanClick("HouseAd/Continue")) Click("HouseAd/Continue");
      return over();
    });
  }

  std::vector<std::pair<int, PopupScreen>> lessonsSeen;
  int chestsOpened = 0;
  int shots = 0;
};

TEST_F(FirstEveningTest, ANewPlayerGetsFromTheStoryThroughSixMissions) {
  LaunchAsPlayer();
  PlayStory();
  PlayTutorial();
  AwaitTown();
  EXPECT_EQ(Get("stars"), 3);

  for (int pack = 1; pack <= 5; ++pack) {
    StartMission();
    PlayMission(pack);
    AwaitTown();
  }
  // The hint lesson appears in pack 3 and is left by pressing the hint button itself; the other
  // appears in pack 4. Neither may come back in a later level.
  EXPECT_THAT(lessonsSeen, testing::ElementsAre(std::pair(3, FTUE_4_1_Popup), std::pair(4, TutorialPopup)));
  EXPECT_EQ(chestsOpened, 1);

  // The second launch reads the saved progress, so the story must not start again.
  LaunchAsPlayer();
  EXPECT_FALSE(IsShowing(StoryComicStrip));
  EXPECT_EQ(Get("packIndex"), 6);
  // The tutorial counts as a mission, which makes six: 100 + 6 * 20 is 220 coins, and 6 * 3 + 5 is
  // 23 stars.
  EXPECT_EQ(Get("coins"), 100 + 6 * 20);
  EXPECT_EQ(Get("stars"), 6 * 3 + 5);
  EXPECT_EQ(Get("hearts"), 5);
  EXPECT_EQ(Get("hints"), 3);
}

}  // namespace
}  // namespace tavrin
