/*
 * Drives the ribbons of a small board by simulated touches and checks how a drag starts, steps,
 * stops and is refused. The fixture counts the start and stop signals of drags, so a test can tell
 * a tap from a drag even where the path would look the same. Length and PathOf then show what the
 * touches did on the board. The order of touches and frames matters, because a ribbon moves one
 * point at a time.
 */
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/view/exit_ribbon_head.h"
#include "gameplay/ribbon/view/ribbon_renderer.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

// On this 4 x 3 board the first ribbon winds through the two lower rows and leaves at (-1, 1); the
// second fills the row above them. A complete first ribbon thus has 8 points, or 9 with its exit
// cell.
constexpr std::string_view kTwoRibbons = R"({"ribbons": [
  {"color": 1, "start": "Down", "exit": "Left", "points": [[0,0],[1,0],[2,0],[3,0],[3,1],[2,1],[1,1],[0,1]]},
  {"color": 2, "start": "Left", "exit": "Right", "points": [[0,2],[1,2],[2,2],[3,2]]}]})";

class RibbonInputTest : public BoardTest, public Tracked {
 protected:
  RibbonInputTest() {
    Signal::Get<TavrinStartedDragging>().AddListener(this, [this] { ++started; });
    Signal::Get<TavrinStoppedDragging>().AddListener(this, [this] { ++stopped; });
    Play(kTwoRibbons);
  }

  // Counts the start point too, so an unmoved ribbon has length 1.
  static int Length() { return RibbonAt(0).Points().Count(); }

  int started = 0;
  int stopped = 0;
};

TEST_F(RibbonInputTest, TheRibbonTakesOneStepInTheFrameInWhichTheFingerEntersACell) {
  PressAt({0.45f, 0.45f});
  EXPECT_EQ(Length(), 1);
  // 0.45 still rounds to cell 0 and 0.55 to cell 1, so this short slide crosses a border and
  // brings the step.
  SlideTo({0.55f, 0});
  EXPECT_EQ(Length(), 2);

  SlideTo({3, 0});
  Frames(10);
  EXPECT_EQ(PathOf(0).back(), Vector2Int(2, 0)) << "it does not catch up with a resting finger";
  // (4, 0) is off the board, yet the finger has entered a new cell, so the head on (2, 0) takes
  // its next step towards it.
  SlideTo({4, 0});
  EXPECT_EQ(PathOf(0).back(), Vector2Int(3, 0));
  Lift();
  EXPECT_THAT((std::array{started, stopped}), ElementsAre(1, 1));
}

TEST_F(RibbonInputTest, EachBlockerEndsTheDragAndHoldsTouchesBackUntilItIsLifted) {
  using Action = std::function<void()>;
  const auto menu = [](MenuScreen from, MenuScreen to) { Signal::Get<MenuScreenSignal>().Dispatch(from, to); };
  // Pairs of an action that blocks input and one that frees it again. The menu pair goes on from
  // Store to Settings, so a change between two menus must not free the input.
  const std::pair<Action, Action> blockers[] = {
      {[] { Signal::Get<TutorialToggleInputSignal>().Dispatch(false); },
       [] { Signal::Get<TutorialToggleInputSignal>().Dispatch(true); }},
      {[] { Signal::Get<LevelPackFailedSignal>().Dispatch({}); },
       [] { Signal::Get<LevelPackRevivedSignal>().Dispatch({}); }},
      {[&] { menu(MenuScreen::GameWorld, MenuScreen::Store), menu(MenuScreen::Store, MenuScreen::Settings); },
       [&] { menu(MenuScreen::Settings, MenuScreen::GameWorld), Seconds(1); }},
  };
  for (const auto& [block, unblock] : blockers) {
    started = stopped = 0;
    PressAt({0, 0});
    block();
    Frames();
    EXPECT_EQ(stopped, 1);
    Lift();
    // Still blocked: a new press on the head must not count as a start, so started stays at the 1
    // of the first press.
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(started, 1);
    unblock();
    EXPECT_TRUE(AcceptsInput());
  }
}

TEST_F(RibbonInputTest, ATapOnAPointOrBeforeTheStartPullsTheRibbonBackOnePointAStep) {
  Drag({{0, -1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}});
  ASSERT_EQ(Length(), 6) << "an unmoved ribbon is also taken by its tail";

  PressAt({1, 0});
  std::vector<int> lengths;
  // The pressed point stays as the new head, so the length falls to 2 and rests there. It is read
  // before each frame runs, which makes the first entry the state right after the press.
  for (int i = 0; i < 4; ++i, Frames()) lengths.push_back(Length());
  Lift();
  // The press itself takes one point, and its frame's fixed step another.
  EXPECT_THAT(lengths, ElementsAre(4, 3, 2, 2));

  // 0.35 is nearer to the start at 0 than to the head at 1, so a choice by distance alone would
  // pull the ribbon back instead of starting the second drag.
  PressAt({0.35f, 0});
  EXPECT_EQ(started, 2) << "between a point and the head, the head wins";
  SlideTo({1, 0});
  Lift();
  TapCell({0, -1});
  EXPECT_EQ(Length(), 1);
  EXPECT_EQ(started, 2);
}

TEST_F(RibbonInputTest, AnAcceptedRibbonIsLockedUntilARestartWhichAlsoUndoesItsLook) {
  DragSolution(0);
  Signal::Get<RibbonConnectedToValidExitSignal>().Dispatch(RibbonAt(0));
  const auto& head = *RibbonAt(0).GetObject().FindInChildren<ExitRibbonHead>();
  EXPECT_TRUE(head.LooksCompleted() && head.IsActiveAndEnabled());
  EXPECT_FALSE(RibbonAt(1).GetObject().FindInChildren<ExitRibbonHead>()->LooksCompleted());
  // Tries three ways to take hold of the ribbon: by its head on the exit cell, by one of its
  // points and by the cell before its start.
  for (const Vector2Int& cell : Cells{{-1, 1}, {2, 0}, {0, -1}}) Drag({cell, {0, 1}});
  EXPECT_EQ(Length(), 9);

  // Moves the second ribbon off its start so that the restart has both to bring back; the sum of 2
  // below means one point each.
  Drag({{0, 2}, {1, 2}});
  Signal::Get<RestartLevelSignal>().Dispatch();
  Frames(8);
  EXPECT_EQ(PathOf(0).size() + PathOf(1).size(), 2u);
  EXPECT_FALSE(head.LooksCompleted() || head.IsActiveAndEnabled());
  Solve();
  EXPECT_TRUE(IsCleared());
}

TEST_F(RibbonInputTest, AnErrorSignExplainsItselfAndLeavesTheHeadWithinReach) {
  std::vector<PopupScreen> shown;
  // Turns up at (2, 0) and so leaves (3, 0) and (3, 1) uncovered, but does reach the exit cell,
  // with 7 points.
  Drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {-1, 1}});
  Show(PopupScreen::LevelError_WrongPath_Notice);
  // Added after the notice has been shown, so the notice itself is not in the list.
  Signal::Get<ShowPopupSignal>().AddListener(this, [&](PopupScreen popup) { shown.push_back(popup); });
  Frames();
  // Touches the sign 0.8 above the head. The drag from the head that follows must shorten the
  // ribbon to 6 points and open no second popup.
  PressAt({-1, 1.8f});
  Lift();
  Drag({{-1, 1}, {0, 1}});
  EXPECT_THAT(shown, ElementsAre(PopupScreen::LevelError_WrongPath_Popup));
  EXPECT_EQ(Length(), 6);
}

TEST_F(RibbonInputTest, AFingerThatStaysDownDoesNotDragInTheNextLevel) {
  // Hold leaves the finger down on (1, 0), where the next level has the start of its second
  // ribbon. A drag that lived on would take that ribbon to (1, 1).
  Hold({{0, 0}, {1, 0}});
  Play(R"({"ribbons": [{"color": 1, "start": "Down", "exit": "Up", "points": [[0,0],[0,1]]},
                       {"color": 2, "start": "Down", "exit": "Up", "points": [[1,0],[1,1]]}]})");
  SlideTo({1, 1});
  SlideTo({0, 1});
  EXPECT_EQ(PathOf(0).size() + PathOf(1).size(), 2u);
  EXPECT_EQ(stopped, 0);
}

TEST_F(RibbonInputTest, EachPointShowsThePieceThatJoinsItsNeighbours) {
  const auto pieces = [] {
    std::vector<std::string> found;
    RibbonAt(0).GetObject().ForEachInChildren<RibbonPieceRenderer>([&](RibbonPieceRenderer& piece) {
      const Object& track = piece.GetObject().FindInChildren<TrackPiece>()->GetObject();
      found.push_back(
          fmt::format("{} {} {}", RoundToInt(track.Position()), piece.GetObject().Name(), track.Rotation()));
    });
    return found;
  };
  // Eight points give seven pieces, as the head has none. The start treats the cell it is entered
  // from as a neighbour: (0, 0) joins below and right, just as (1, 2) does, and both are Turn 0.
  Hold({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}});
  EXPECT_THAT(pieces(), ElementsAre("(0, 0) Turn 0", "(1, 0) Straight 0", "(2, 0) Turn 180", "(2, 1) Straight 90",
                                    "(2, 2) Turn 270", "(1, 2) Turn 0", "(1, 1) Turn 180"));
  // Slides back to (1, 0) and on by another way, so the piece there must change from Straight 0 to
  // Turn 180.
  for (const Vector2Int& cell : Cells{{1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {1, 1}, {2, 1}})
    SlideTo(Vector2(cell));
  EXPECT_THAT(pieces(), ElementsAre("(0, 0) Turn 0", "(1, 0) Turn 180", "(1, 1) Turn 0"));
}

}  // namespace
}  // namespace tavrin
