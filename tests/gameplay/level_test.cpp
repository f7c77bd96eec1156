/*
 * Runs whole levels from start to clearing: when a level counts as solved, how the start animation
 * holds back input, whether repeated play leaves anything behind, and how the camera frames the
 * board. Tests steer by dispatching signals or dragging, and many of them record the signals sent
 * in return as letters in one string, so that a single comparison checks both their number and
 * their order.
 */
#include "core/grid/grid_size.h"
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "core/signals/view_signals.h"
#include "engine/render/screen.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/simple_level_initializer.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

// Three by three cells, with the exit at (2,3) above the last. The ribbon can get there early by
// the left and top edges, without covering the rest.
constexpr std::string_view kSnake = R"({"ribbons": [{"color": 1, "start": "Down", "exit": "Up",
  "points": [[0,0],[1,0],[2,0],[2,1],[1,1],[0,1],[0,2],[1,2],[2,2]]}]})";

/// The ribbons can swap exits.
constexpr std::string_view kPair = R"({"ribbons": [
  {"color": 1, "start": "Down", "exit": "Up", "points": [[0,0],[0,1]]},
  {"color": 2, "start": "Up", "exit": "Down", "points": [[1,1],[1,0]]}]})";

class LevelTest : public BoardTest, public Tracked {
 protected:
  template <class S>
  void Record(char letter) {
    Signal::Get<S>().AddListener(this, [this, letter] { heard += letter; });
  }

  std::string heard;
};

TEST_F(LevelTest, IsClearedOnceWithinTheStepThatCoversAllAndReachesAnExit) {
  Record<LevelCompletedSignal>('C');
  Record<RibbonAttachedToExitSignal>('+');
  Record<RibbonDeattachedToExitSignal>('-');
  Play(kSnake);
  // Reaches the exit with only five cells covered, then goes all the way back: it attaches and
  // detaches, but nothing is completed.
  Hold({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 3}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}});
  for (const Vector2Int& cell : CurrentLevel().Tavrin()[0].Points()) SlideTo(Vector2(cell));
  EXPECT_EQ(heard, "+-");

  // Moves the ribbon directly, with no frame in between, so completion must come within the call
  // itself, after the attachment.
  RibbonAt(0).Move({2, 3});
  EXPECT_EQ(heard, "+-+C");
  EXPECT_FALSE(AcceptsInput());
  // Input is locked by now, but a direct move still works. Leaving and reaching the exit again
  // must not complete the level a second time.
  RibbonAt(0).Move({2, 2});
  RibbonAt(0).Move({2, 3});
  EXPECT_EQ(heard, "+-+C-+");

  EXPECT_TRUE(References::LevelClearedTest().Test());
  // The cleared state lasts until a reset, even though the ribbon has left the exit in the
  // meantime.
  Signal::Get<ResetLevelSignal>().Dispatch();
  EXPECT_FALSE(References::LevelClearedTest().Test());
}

TEST_F(LevelTest, AnyRibbonMayUseAnyExitButAllMustReachOne) {
  Play(kPair);
  Drag({{1, 1}, {0, 1}});
  // All four cells are covered now and this ribbon is at the other's exit, but the other has only
  // got to (0,1), so the level stays open.
  Drag({{0, 0}, {1, 0}, {1, -1}});
  EXPECT_FALSE(IsCleared());
  Drag({{0, 1}, {0, 2}});
  EXPECT_TRUE(IsCleared());
}

TEST_F(LevelTest, TheStartAnimationBlocksInputAndNeverReachesIntoTheNextLevel) {
  Record<LevelStartAnimation_StartSignal>('S');
  Record<LevelStartAnimation_EndSignal>('E');
  const Level level = ParseLevel(kSnake).level;
  BeginLevel(level);
  // Begun again before a frame has passed, so the first start is never announced: three beginnings
  // give two S.
  BeginLevel(level);
  Frames(6);
  BeginLevel(level);
  Frames(8);
  // Fourteen frames after the second beginning, its end would have been due, since the animation
  // takes at most ten. No E means that it was dropped and did not unlock the third level early.
  EXPECT_EQ(heard, "SS");
  EXPECT_FALSE(AcceptsInput());
  Frames(2);
  EXPECT_EQ(heard, "SSE");
  EXPECT_TRUE(AcceptsInput());

  // One long frame takes the whole of its time.
  heard.clear();
  BeginLevel(level);
  // The 0.3 seconds count in full, so the end comes within three frames instead of ten.
  run->Frame(0.3);
  Frames(2);
  EXPECT_EQ(heard, "SE");
}

TEST_F(LevelTest, ASimpleLevelCanBeDraggedButIsNotJudged) {
  Record<LevelCompletedSignal>('C');
  Play(kPair);
  Signal::Get<StartSimpleLevel>().Dispatch(std::make_shared<Level>(ParseLevel(kSnake).level));
  DragSolution(0);
  // Nine cells and the exit: the ribbon was really drawn to its end, so the silence below is not
  // due to an unfinished drag.
  EXPECT_EQ(PathOf(0).size(), 10u);
  EXPECT_EQ(heard, "");
}

TEST_F(LevelTest, TwoHundredLevelsLeaveNoListenerOrObjectBehind) {
  // The ribbon's way crosses (1,1) twice. It does not pass (2,2) and (2,3), which are the far ends
  // of the connected dots.
  constexpr const char* kEveryMechanic = R"({
      "ribbons": [{"color": 2, "start": "Down", "exit": "Up",
                   "points": [[1,0],[1,1],[1,2],[0,2],[0,1],[1,1],[2,1],[3,1],[3,2],[3,3]]}],
      "blocks": [[1,0],[1,1],[1,2],[0,2],[0,1],[2,1],[3,1],[3,2],[3,3],[2,3],[2,2]],
      "walls": [{"cell": [1,2], "sides": ["Right"]}], "coloredWalls": [{"cell": [0,2], "sides": ["Down"], "color": 1}],
      "coloredDots": [{"cell": [0,2], "color": 2}], "coloredBlocks": [{"cell": [3,1], "color": 1}],
      "connectedDots": [[[0,1], [2,2]], [[3,2], [2,3]]], "doors": [{"cell": [3,2], "side": "Up"}],
      "swivelWalls": [{"cell": [3,2], "orientation": "Horizontal"}],
      "pressurePlates": [{"cell": [1,2], "target": [3,3]}]})";
  const auto census = []<class... S>() {
    int objects = 0;
    // A lambda cannot name itself, so it is handed to itself to walk down the tree of objects.
    const auto count = [&](const auto& self, const Object& object) -> void {
      ++objects;
      for (const auto& child : object.Children()) self(self, *child);
    };
    for (const auto& scene : Scenes::All()) count(count, scene->Root());
    return std::vector{objects, InputManager::Instance()->OnFingerDown.ListenerCount(),
                       Screen::OnResized().ListenerCount(), Signal::Get<S>().ListenerCount()...};
  };
  const auto playAndCount = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      Play(kEveryMechanic);
      Solve();
      EXPECT_TRUE(IsCleared());
      Play(kPair);
      // The finger stays down through the restart and the reset and is lifted only afterwards, so
      // that a drag cut off midway is counted too.
      Hold({{0, 0}, {1, 0}});
      Signal::Get<RestartLevelSignal>().Dispatch();
      Signal::Get<ResetLevelSignal>().Dispatch();
      Lift();
    }
    // Gives delayed effects time to end; one still running would look like a leak.
    Seconds(5);
    return census.operator()<
        DespawnGameplayPooledObjects, ResetLevelSignal, RestartLevelSignal, StartLevelSignal, LevelCompletedSignal,
        LevelStartAnimation_StartSignal, LevelStartAnimation_EndSignal, RibbonPositionChangedSignal, RibbonMovedSignal,
        TavrinStartedDragging, TavrinStoppedDragging, RibbonConnectedToValidExitSignal, ResetRibbonToPointSignal,
        LockExitSignal, ThemeChangedSignal, ShowPopupSignal, MenuScreenSignal, ShakeCameraSignal,
        ForceUpdateBlockedMove, DisplaceBlocksAroundSignal, SimPickedUpSignal, SimReleasedSignal, ColorBlackDotsSignal,
        ShowEndBlockSignal, RibbonAttachedToExitSignal, RibbonDeattachedToExitSignal>();
  };
  // The first 20 rounds fill the pools, whose objects stay alive. From then on the counts must not
  // grow, so 100 more rounds, two levels each, have to give the same numbers.
  const auto warm = playAndCount(20);
  EXPECT_EQ(playAndCount(100), warm);
  EXPECT_EQ(Signal::Get<DespawnGameplayPooledObjects>().ListenerCount(), 0);
  EXPECT_EQ(References::BlockGrid().CellParent().ChildCount(), 0);
}

/// A full board with exits above and below, and with `sideExits` also left and right.
Level BoardOf(Vector2Int size, bool sideExits) {
  Level level;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) level.blocks.push_back({{x, y}});
  }
  // Each ribbon is a single cell in a corner, which is enough to place an exit: below (0,0) and
  // above the opposite corner.
  level.ribbons = {{{{0, 0}}, RibbonColor::Ribbon1, Direction::Left, Direction::Down},
                   {{size - 1}, RibbonColor::Ribbon2, Direction::Right, Direction::Up}};
  if (sideExits) {
    level.ribbons.push_back({{{0, size.y - 1}}, RibbonColor::Ribbon3, Direction::Up, Direction::Left});
    level.ribbons.push_back({{{size.x - 1, 0}}, RibbonColor::Ribbon4, Direction::Down, Direction::Right});
  }
  return level;
}

class CameraFitTest : public BoardTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(CameraFitTest, EveryBoardLiesBetweenTheBarsOfTheHudAndIsLargeEnoughToTouch) {
  // Set before the level begins, so that the camera is fitted to this screen.
  Screen::SetSize(GetParam());
  const Vector2 screen(GetParam());
  // The tighter side decides: 1080x2400 gives min(1, 1.25) = 1, so the bars keep their 260 and 250
  // pixels and the extra height goes to the board.
  const float scale = std::min(screen.x / 1080, screen.y / 1920);
  const Rect free{{0, 260 * scale}, {screen.x, screen.y - 250 * scale}};
  for (const auto& entry : kEnumNames<GridSize>) {
    for (const bool sideExits : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, side exits {}", entry.name, sideExits));
      BeginLevel(BoardOf(ToVector2Int(entry.value), sideExits));
      for (const Block* block : References::BlockGrid()) {
        const Vector2 center(block->GridPosition());
        const Camera& camera = References::MainCamera();
        const Rect cell{camera.WorldToScreenPoint(center - 0.5f), camera.WorldToScreenPoint(center + 0.5f)};
        // The intersection equals the cell only if the cell lies wholly inside the free area.
        ASSERT_EQ(cell.Intersection(free), cell);
        ASSERT_GE(cell.Width(), 130 * scale);
      }
    }
  }
}
// The reference shape at half size, a taller one and a wider one, so that either side gets to
// limit the scale.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         testing::Values(Vector2Int(540, 960), Vector2Int(1080, 2400), Vector2Int(1536, 2048)));

TEST_F(LevelTest, TheCameraComesBackToTheCentreAfterASlideAndAfterOverlappingShakes) {
  Play(kSnake);
  const Object& camera = References::MainCamera().GetObject();
  Signal::Get<MenuScreenSignal>().Dispatch(MenuScreen::GameWorld, MenuScreen::Store);
  Seconds(1);
  // Three cells left of the board's centre, which is (1, 1.5) because the exit at y = 3 counts
  // towards its height.
  EXPECT_EQ(camera.Position(), Vector2(-2, 1.5f));
  Signal::Get<MenuScreenSignal>().Dispatch(MenuScreen::Store, MenuScreen::GameWorld);
  Seconds(1);
  // The second shake starts three frames into the first. If it took the displaced position for its
  // home, the camera would stay off centre.
  for (int i = 0; i < 2; ++i, Frames(3)) Signal::Get<ShakeCameraSignal>().Dispatch({});
  EXPECT_NE(camera.Position(), Vector2(1, 1.5f));
  Seconds(1);
  EXPECT_EQ(camera.Position(), Vector2(1, 1.5f));
}

}  // namespace
}  // namespace tavrin
