/*
 * Checks which route a hint gives for a ribbon and when an idle player is shown a clue. The
 * fixture collects exit verdicts and clues from signals, while HintOf asks for the current route
 * directly. Both depend on the ribbons finished so far, so the order of drags and waits matters.
 */
#include "gameplay/solver/level_solution.h"

#include "core/signals/application_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using enum RibbonColor;

/// Two ribbons side by side on a 4 x 3 board. The first may also go straight up, which leaves the second the rest.
class LevelSolutionTest : public BoardTest {
 protected:
  LevelSolutionTest() {
    Play(R"({"ribbons": [
      {"color": 1, "start": "Down", "exit": "Up", "points": [[0,0], [1,0], [2,0], [2,1], [1,1], [0,1], [0,2]]},
      {"color": 2, "start": "Down", "exit": "Up", "points": [[3,0], [3,1], [3,2], [2,2], [1,2]]}]})");
    Signal::Get<RibbonConnectedToValidExitSignal>().AddListener([this] { verdicts.push_back(true); });
    Signal::Get<RibbonConnectedToInvalidExitSignal>().AddListener([this] { verdicts.push_back(false); });
    Signal::Get<ShowRibbonClue>().AddListener(
        [this](IRibbon& ribbon, Direction direction) { clues.emplace_back(ribbon.Color(), direction); });
  }
  static Cells HintOf(RibbonColor color) { return References::LevelSolution().GetRibbonSolution(color); }

  const Cells straightUp{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  std::vector<bool> verdicts;
  std::vector<std::pair<RibbonColor, Direction>> clues;
};

TEST_F(LevelSolutionTest, HintsFollowThePlayersOwnSolutionUntilARestart) {
  const Cells stored = HintOf(Ribbon2);
  EXPECT_EQ(stored.back(), Vector2Int(1, 3));
  // Leads the first ribbon into the exit of the second.
  Drag({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {1, 3}});
  EXPECT_EQ(HintOf(Ribbon2), stored) << "a refused exit changes nothing";
  TapCell({0, 0});
  // The tap pulls the ribbon back a point at a time, so it needs some frames to reach the start.
  Seconds(0.2);
  Drag(straightUp);
  EXPECT_THAT(verdicts, ElementsAre(false, true));
  EXPECT_TRUE(HintOf(Ribbon1).empty());

  // A copy, so it outlives the restart: a way through the 3 x 3 cells that straightUp leaves free.
  const Cells own = HintOf(Ribbon2);
  Signal::Get<RestartLevelSignal>().Dispatch();
  Seconds(0.2);
  EXPECT_EQ(HintOf(Ribbon2), stored);
  Drag(straightUp);
  Drag(own);
  EXPECT_TRUE(IsCleared());
}

TEST_F(LevelSolutionTest, AnIdlePlayerGetsOneClueThatLeadsOn) {
  Signal::Get<GamePausedSignal>().Dispatch(true);
  Seconds(25);
  EXPECT_TRUE(clues.empty());
  Signal::Get<GamePausedSignal>().Dispatch(false);
  // 21 seconds are enough for a clue further down, so 45 would bring a second one if clues were
  // repeated.
  Seconds(45);
  // An unfinished way up does not replace the stored route: the clue points Down, back to (0, 0),
  // where that route goes right.
  Drag({{0, 0}, {0, 1}});
  Seconds(21);
  Drag({{0, 1}, {0, 2}, {0, 3}});
  Seconds(21);
  EXPECT_THAT(clues, ElementsAre(std::pair(Ribbon1, Direction::Right), std::pair(Ribbon1, Direction::Down),
                                 std::pair(Ribbon2, ToDirection(HintOf(Ribbon2)[1] - Vector2Int(3, 0)))));
}

}  // namespace
}  // namespace tavrin
