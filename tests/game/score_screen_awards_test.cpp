/*
 * Plays one mission through the menus by touch and then examines its score screen, where a pointer
 * marks the selected award. PlayMission brings the game there; Pointers and Completed then read
 * the award buttons from the popup's own objects. Both readers look inside the score screen, so
 * PlayMission has to come first.
 */
#include "engine/canvas/ui_rect.h"
#include "gameplay/flow/level_timer.h"
#include "menu/popup_canvas/popups_screen_ui.h"
#include "menu/popups/results/awards_section.h"
#include "menu/scene/main_menu_start_point.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/star_chest_manager.h"
#include "support/board_game_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;
using testing::ElementsAre;
using MenuReferences = MainMenuReferenceManager;

/// A whole mission, played by touches, and the awards and the chest on its score screen.
class ScoreScreenAwardsTest : public BoardGameTest {
 protected:
  void PlayMission() {
    Click("GameWorld/Play");
    Click("StartLevelPack/Play");
    // The number of stages is not fixed here: after Continue the loop asks whether the pack is
    // completed, and otherwise plays the next stage.
    while (true) {
      AwaitInput();
      Await("the clock", [] { return References::LevelTimer().Active(); });
      Solve();
      AwaitPopup(PuzzleComplete);
      Click("PuzzleComplete/Continue");
      if (LevelPackManager::IsCurrentPackCompleted()) break;
    }
    // The condition also acts: an ad that comes before the score screen would hold up the wait, so
    // it is continued as soon as its button can be pressed.
    Await("the score screen", [this] {
      if (CanClick("HouseAd/Continue")) Click("HouseAd/Continue");
      return IsShowing(ScoreScreen);
    });
    Wait(2.5);
  }

  /// The alpha of each award's pointer.
  static std::vector<float> Pointers() {
    std::vector<float> alphas;
    MenuReferences::PopupScreen()
        .Find(ScoreScreen)
        ->GetObject()
        .ForEachInChildren<AwardButton>([&](AwardButton& button) {
          for (int i = 0; i < button.GetObject().ChildCount(); ++i) {
            // Children without a CanvasGroup are passed over, so {1, 0, 0} reads as the first
            // award's pointer opaque and the other two clear.
            if (const auto* group = button.GetObject().Child(i).Find<CanvasGroup>()) alphas.push_back(group->Alpha());
          }
        });
    return alphas;
  }
  static std::vector<bool> Completed() {
    std::vector<bool> completed;
    MenuReferences::PopupScreen()
        .Find(ScoreScreen)
        ->GetObject()
        .ForEachInChildren<AwardButton>([&](AwardButton& button) { completed.push_back(button.Completed()); });
    return completed;
  }
};

TEST_F(ScoreScreenAwardsTest, TheLastLevelsGainsAreMarkedAndAChestBelowFullOnlyShakes) {
  LaunchPastSplash();
  Set("packIndex", 2);
  LaunchAsPlayer();
  PlayMission();

  const std::vector<bool> completed = Completed();
  // An assertion, because the lines after it index into the vector.
  ASSERT_EQ(completed.size(), 3u);
  EXPECT_TRUE(completed[0]) << "the level-completed award";
  EXPECT_TRUE(completed[1]) << "the time award";
  EXPECT_THAT(Pointers(), ElementsAre(1, 0, 0));
  EXPECT_THAT(Texts(), Contains("Clear stages."));
  Click("ScoreScreen/Award time");
  EXPECT_THAT(Pointers(), ElementsAre(0, 1, 0));
  EXPECT_THAT(Texts(), Contains("Finish missions with minutes to spare."));
  Shot("score_screen_awards");

  ASSERT_LT(StarChestManager::Progress(), 1);
  // Read before the press, so that stars paid out by the chest would show as a difference.
  const int stars = Get("stars");
  Click("ScoreScreen/StarChest");
  Wait(1);
  EXPECT_EQ(Get("stars"), stars);
  EXPECT_LT(StarChestManager::Progress(), 1);
}

}  // namespace
}  // namespace tavrin
