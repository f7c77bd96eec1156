#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "state/progress/level_pack_manager.h"
#include "support/board_game_test.h"

namespace tavrin {
namespace {

using testing::HasSubstr;

TEST_F(BoardGameTest, TheDriverStartsALevelThatIsSolvedAtThePixelsItReports) {
  const std::string level =
      R"({"difficulty":7,"ribbons":[{"color":3,"start":"Down","exit":"Right","points":[[0,0],[0,1],[1,1]]}],)"
      R"("blocks":[[0,0],[0,1],[1,1]]})";
  Launch();
  EXPECT_THAT(Execute(*driver, "level " + level).dump(), HasSubstr("splash"));
  LaunchPastSplash();
  EXPECT_THAT(Execute(*driver, R"(level {"ribbons":[{"color":9}]})").dump(), HasSubstr("ribbons[0]"));
  EXPECT_TRUE(Do("state")["board"].is_null());

  Do("level " + level);
  EXPECT_EQ(Do("state")["board"]["acceptsInput"], false);
  Wait(0.2);
  const auto board = Do("state")["board"];
  EXPECT_EQ(nlohmann::json(board["level"]), nlohmann::json::parse(level));
  std::string verb = "press";
  for (const auto& cell : board["cells"]) {
    Do(fmt::format("{} {} {}", std::exchange(verb, "move"), cell["x"].dump(), cell["y"].dump()));
  }
  Do("release");
  Wait(5);

  const auto state = Do("state");
  EXPECT_EQ(state["gameState"], "Playing");
  EXPECT_TRUE(state["popups"].empty());
  EXPECT_EQ(state["board"]["cleared"], true);
  EXPECT_EQ(state["board"]["ribbons"][0]["points"].dump(), "[[0,0],[0,1],[1,1],[2,1]]");
}

TEST_F(BoardGameTest, TheLevelThatIntroducesEachMechanicIsSolvedByDragging) {
  LaunchPastSplash();
  for (const char* mechanic : {"Passengers", "Walls", "Holes", "Crossings", "ColoredBlocks", "ColoredWalls", "Plates",
                               "Swivels", "Doors", "ConnectedDots"}) {
    const JsonField place = LoadTuning("first_appearances")[mechanic];
    Signal::Get<StartLevelSignal>().Dispatch(
        {place["packIndex"].As<int>(), place["levelIndex"].As<int>(), LevelType::Normal});
    // Once more as free play, which has no lesson over it.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    // As the driver's `level` does, so that the picture shows the board and not the town.
    Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
    References::InGameManager().StartFreePlay(Progress().levelSave.GetValue());
    Wait(0.6);
    Shot(mechanic);
    Solve();
    EXPECT_TRUE(IsCleared()) << mechanic;
  }
}

TEST_F(BoardGameTest, APacksLevelIsLoadedMarkedAndReleased) {
  LaunchPastSplash();
  const InGameManager& manager = References::InGameManager();
  const auto start = [](LevelInformation level) { Signal::Get<StartLevelSignal>().Dispatch(level); };

  LevelPackManager::StartLatestLevelPack();
  EXPECT_TRUE(Progress().currentLevel.GetValue().isTutorial);
  EXPECT_TRUE(manager.LastLevelSaveReference().IsLoaded());
  EXPECT_EQ(PathOf(0).size(), 1u);
  start({2, 0, LevelType::Normal});
  EXPECT_FALSE(Progress().currentLevel.GetValue().isTutorial);

  EXPECT_THROW(start({0, 0, LevelType::DailyChallenge}), std::logic_error);
  EXPECT_FALSE(manager.LastLevelSaveReference());
  EXPECT_TRUE(Do("state")["board"].is_null());
}

}  // namespace
}  // namespace tavrin
