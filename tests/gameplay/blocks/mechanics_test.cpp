/*
 * Plays small levels by dragging ribbons over a board and checks which steps the mechanics refuse,
 * what they signal and how they look. Levels are written as JSON or built by OpenBoard, and Play
 * puts them on the board before anything is dragged. Drag is a whole gesture, while Hold and
 * SlideTo leave the finger down until Lift, for checks in the middle of a move. Mechanics are
 * looked up by type and cell, and their looks are read from animator states.
 */
#include <fmt/format.h>

#include "core/animation/animator_constants.h"
#include "gameplay/blocks/cells/block_grid_graphic.h"
#include "gameplay/blocks/cells/double_dot_wall.h"
#include "gameplay/blocks/dots/black_dot.h"
#include "gameplay/blocks/dots/colored_dot.h"
#include "gameplay/blocks/dots/connected_dot.h"
#include "gameplay/blocks/dots/double_overlap_dot.h"
#include "gameplay/blocks/gates/colored_block.h"
#include "gameplay/blocks/gates/directional_entry.h"
#include "gameplay/blocks/gates/door.h"
#include "gameplay/blocks/gates/pressure_plate.h"
#include "gameplay/blocks/mechanic_setups.h"
#include "gameplay/blocks/walls/colored_wall.h"
#include "gameplay/blocks/walls/swivel_wall.h"
#include "gameplay/board/cell_mechanics.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

class Mechanics : public BoardTest {
 protected:
  /// An open board of four by four. Colour 1 starts on (0, 0) and colour 2 on (3, 0); the exits are above them.
  static Level OpenBoard(std::string_view mechanics) {
    // The argument is a list of JSON members without outer braces. The comma before it is written
    // only when there is something to follow, since JSON allows none at the end. Doubled braces
    // are literal ones for fmt.
    return ParseLevel(fmt::format(R"({{"ribbons": [
        {{"color": 1, "start": "Down", "exit": "Up", "points": [[0,0],[1,0],[1,1],[0,1],[0,2],[1,2],[1,3],[0,3]]}},
        {{"color": 2, "start": "Down", "exit": "Up", "points": [[3,0],[2,0],[2,1],[3,1],[3,2],[2,2],[2,3],[3,3]]}}]
        {}{}}})",
                                  mechanics.empty() ? "" : ",", mechanics))
        .level;
  }

  template <class T>
  static T& At(Vector2Int cell) {
    T* mechanic = References::BlockGrid().MechanicAt<T>(cell);
    // A reference cannot stand for a missing mechanic, so a wrong cell or type ends the test with
    // a message that names the cell.
    if (!mechanic) throw std::runtime_error(fmt::format("No such mechanic on {}", cell));
    return *mechanic;
  }
  static Animator& AnimatorOf(const Component& mechanic) { return mechanic.GetObject().Get<Animator>(); }
  static bool IsCovered(Vector2Int cell) { return At<BlockOverlappedTest>(cell).TestLevelClearedCondition(); }

  /// The cells with a `T` that passes the test, in the order of the board.
  template <class T, class F = bool (*)(const T&)>
  static Cells CellsWith(F test = [](const T&) { return true; }) {
    Cells cells;
    for (const Block* block : References::BlockGrid()) {
      const T* mechanic = block->MechanicHolder().GetMechanic<T>();
      // std::invoke lets callers pass a pointer to a member function, such as
      // &BlockGridGraphic::ShowsBlocked, as well as a lambda.
      if (mechanic && std::invoke(test, *mechanic)) cells.push_back(block->GridPosition());
    }
    return cells;
  }

  template <class T>
  static int CountActive() {
    // Searches all scenes and not only the board, and leaves out objects that exist but are
    // switched off. The bool adds 0 or 1.
    int count = 0;
    for (const auto& scene : Scenes::All()) {
      scene->Root().ForEachInChildren<T>([&](T& found) { count += found.IsActiveAndEnabled(); });
    }
    return count;
  }
};

TEST_F(Mechanics, EachRefusesJustTheStepsThatItShould) {
  // These walls stand on the left edge of (1,1), so they part it from (0,1) and leave the way up
  // to (1,2) open.
  constexpr const char* kWall = R"("walls": [{"cell": [1,1], "sides": ["Left"]}])";
  // Coloured walls and blocks stop the ribbon of their own colour and let the other pass.
  // Passengers work the other way round and admit only their own ribbon.
  constexpr const char* kColoredWall = R"("coloredWalls": [{"cell": [1,0], "sides": ["Right"], "color": 2}])";
  constexpr const char* kPassenger = R"("coloredDots": [{"cell": [2,0], "color": 1}])";
  constexpr const char* kBlock = R"("coloredBlocks": [{"cell": [2,0], "color": 2}])";
  // Lying flat, the swivel bars the step from (2,1) to (2,2); upright, it bars the one from (2,2)
  // to (1,2). Crossing it turns it, unless a ribbon already lies where it would swing, as one from
  // (1,1) to (2,1) does.
  constexpr const char* kSwivel = R"("swivelWalls": [{"cell": [2,1], "orientation": "Horizontal"}])";
  // A ribbon that has just passed a door must take its next step straight on, whichever way it
  // went through. Going back through the door shuts it and lifts the rule.
  constexpr const char* kDoor = R"("doors": [{"cell": [1,1], "side": "Up"}])";
  constexpr const char* kTwoDoors = R"("doors": [{"cell": [1,1], "side": "Right"}, {"cell": [1,0], "side": "Up"}])";
  // Covering one magnet covers its partner as well, so the ribbon cannot enter the partner until
  // it has given up the first.
  constexpr const char* kMagnets = R"("connectedDots": [[[1,0], [0,1]]])";
  constexpr const char* kPlate = R"("pressurePlates": [{"cell": [1,0], "target": [1,1]}])";
  struct Case {
    const char* name;
    const char* mechanics;
    /// All its steps are made, and the last if `allowed`.
    Cells drag;
    bool allowed;
  };
  const Case cases[] = {
      {"in through a wall", kWall, {{0, 0}, {0, 1}, {1, 1}}, false},
      {"out through a wall", kWall, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
      {"along a wall", kWall, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}, true},
      {"a wall of its own colour", kColoredWall, {{3, 0}, {2, 0}, {1, 0}}, false},
      {"a wall of another colour", kColoredWall, {{0, 0}, {1, 0}, {2, 0}}, true},
      {"another's passenger", kPassenger, {{3, 0}, {2, 0}}, false},
      {"its own passenger", kPassenger, {{0, 0}, {1, 0}, {2, 0}}, true},
      {"a block of its own colour", kBlock, {{3, 0}, {2, 0}}, false},
      {"a block of another colour", kBlock, {{0, 0}, {1, 0}, {2, 0}}, true},
      {"a swivel with room to turn", kSwivel, {{3, 0}, {2, 0}, {2, 1}, {2, 2}}, true},
      {"a swivel that a path jams", kSwivel, {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}, false},
      {"a swivel that was turned", kSwivel, {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}}, false},
      {"a turn before a door", kDoor, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, true},
      {"a turn behind a door", kDoor, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}, false},
      {"straight on behind a door", kDoor, {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}, true},
      {"a turn behind a door that opens inward", kDoor, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {2, 1}}, false},
      {"a turn where a door has shut again",
       kDoor,
       {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 1}, {0, 1}, {0, 2}, {1, 2}},
       true},
      {"straight on beside another door", kTwoDoors, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}, true},
      {"the partner of a covered magnet", kMagnets, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
      {"the partner of a magnet that was given up", kMagnets, {{0, 0}, {1, 0}, {0, 0}, {0, 1}}, true},
      {"a lock", kPlate, {{0, 0}, {0, 1}, {1, 1}}, false},
      {"a lock right after its plate", kPlate, {{0, 0}, {1, 0}, {1, 1}}, true},
      {"a lock whose plate was given up", kPlate, {{0, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}}, false},
  };
  for (const auto& [name, mechanics, drag, allowed] : cases) {
    SCOPED_TRACE(name);
    Play(OpenBoard(mechanics));
    Drag(drag);
    // Only the last step of a drag is in question. If it is refused, the head stays on the last
    // cell but one: for "in through a wall" that is (0,1). The column of the first cell tells
    // which ribbon is dragged.
    EXPECT_EQ(RibbonAt(drag.front().x == 0 ? 0 : 1).Head(), drag[drag.size() - (allowed ? 1 : 2)]);
  }
}

TEST_F(Mechanics, ADirectionalEntryAdmitsItsColourFromOneSide) {
  Play(OpenBoard(""));
  auto& entry = PlaceMechanic(DirectionalEntryTemplate(RibbonColor::Ribbon1, Direction::Up), {1, 1});
  // The cells are where the ribbon comes from and where it goes. An entry facing Up admits colour
  // 1 from above and stops it from below; it does not hinder it on the way out, nor the other
  // colour at all.
  EXPECT_FALSE(entry.ShouldBlock(RibbonAt(0), {1, 2}, {1, 1}));
  EXPECT_TRUE(entry.ShouldBlock(RibbonAt(0), {1, 0}, {1, 1}));
  EXPECT_FALSE(entry.ShouldBlock(RibbonAt(0), {1, 1}, {1, 0}));
  EXPECT_FALSE(entry.ShouldBlock(RibbonAt(1), {1, 0}, {1, 1}));
}

TEST_F(Mechanics, PlainDotsFillWhatTheOtherDotsLeaveAndACrossingShowsItsWayAndFeelsTheTrain) {
  Play(R"({"ribbons": [{"color": 2, "start": "Down", "exit": "Up",
                        "points": [[1,0],[1,1],[1,2],[0,2],[0,1],[1,1],[2,1],[2,2]]}],
           "coloredDots": [{"cell": [0,2], "color": 2}]})");
  // Plain dots go to the cells on the path that hold nothing else, including the exit at (2,3).
  // The start at (1,0) gets none, nor do the passenger's cell and the crossing.
  EXPECT_EQ(CellsWith<BlackDot>(), (Cells{{1, 2}, {0, 1}, {2, 1}, {2, 2}, {2, 3}}));
  EXPECT_EQ(CellsWith<DoubleOverlapDot>(), (Cells{{1, 1}}));

  const DoubleDotWall& sign = At<DoubleDotWall>({1, 1});
  // The path meets (1,1) twice, first upwards and later from the left. The sign stays hidden after
  // the first pass and appears once the head on (0,1) is about to cross sideways, turned to match.
  Hold({{1, 0}, {1, 1}, {1, 2}});
  EXPECT_FALSE(AnimatorOf(sign).GetBool("Shown"));
  SlideTo({0, 2});
  SlideTo({0, 1});
  EXPECT_TRUE(AnimatorOf(sign).GetBool("Shown"));
  EXPECT_FLOAT_EQ(sign.GetObject().Rotation(), -90);

  for (const Vector2Int& cell : Cells{{1, 1}, {2, 1}, {2, 2}, {2, 3}}) SlideTo(Vector2(cell));
  Lift();
  const Animator& tunnel = AnimatorOf(At<DoubleOverlapDot>({1, 1}));
  // Waits for the train to reach the crossing rather than for a fixed time. The limit of 300
  // frames makes a train that does not arrive fail the test instead of hanging it.
  for (int frame = 0; frame < 300 && !tunnel.IsIn("Bounce"); ++frame) Frames();
  EXPECT_TRUE(tunnel.IsIn("Bounce"));
}

TEST_F(Mechanics, ASwivelTurnedAgainMidTurnEndsSquareAndStaysTurned) {
  Play(OpenBoard(R"("swivelWalls": [{"cell": [2,1], "orientation": "Horizontal"}])"));
  const SwivelWall& swivel = At<SwivelWall>({2, 1});
  // Stepping back to (2,1) does not turn the swivel back; it stays upright until something pushes
  // it.
  Hold({{3, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 1}});
  EXPECT_EQ(swivel.CurrentOrientation(), Orientation::Vertical);
  // Pushes the swivel again while its first turn is still running. A turn measured from the angle
  // of that moment would end askew, so the final rotation must be exactly 0.
  SlideTo({1, 1});
  Seconds(1);
  EXPECT_EQ(swivel.CurrentOrientation(), Orientation::Horizontal);
  EXPECT_FLOAT_EQ(swivel.GetObject().FindChild("top")->Rotation(), 0);
}

TEST_F(Mechanics, EveryWallOfACellIsDrawnAndOneWithoutABlockIsSkipped) {
  Level level = OpenBoard(R"("walls": [{"cell": [1,1], "sides": ["Left"]}, {"cell": [1,1], "sides": ["Up"]}])");
  // Cell (7,7) lies outside the board of four by four. Play has to pass over this wall instead of
  // failing on the missing block.
  level.walls.push_back({{7, 7}, DirectionFlag::Up});
  Play(level);
  std::vector<std::pair<std::string, int>> drawn;
  // Two separate entries for the same cell must add up, so both sprites have to be there. Other
  // sprites below the block are filtered out by their id.
  References::BlockGrid().At({1, 1}).GetObject().ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& sprite) {
    const std::string& id = sprite.GetSprite().Id();
    if (sprite.IsActiveAndEnabled() && (id == "board/wall/h" || id == "board/wall/v")) {
      drawn.emplace_back(id, sprite.SortingOrder());
    }
  });
  EXPECT_THAT(drawn, ElementsAre(std::pair("board/wall/v", -1010), std::pair("board/wall/h", -2010)));
}

TEST_F(Mechanics, PassengersFillAndLeaveTheCarriagesInOrder) {
  Play(OpenBoard(R"("coloredDots": [{"cell": [1,0], "color": 1}, {"cell": [1,1], "color": 1},
                                    {"cell": [2,0], "color": 2}])"));
  std::vector<std::string> heard;
  const auto note = [&](const char* what) {
    // Captures `what` by value because the parameter is gone when the callback runs; `heard`
    // outlives the callbacks and is taken by reference.
    return
        [&heard, what](RibbonColor color, int index) { heard.push_back(fmt::format("{} {} {}", color, what, index)); };
  };
  const Tracked listener;
  Signal::Get<SimPickedUpSignal>().AddListener(&listener, note("boards"));
  Signal::Get<SimReleasedSignal>().AddListener(&listener, note("leaves"));

  // A tap only animates the passenger. Nobody boards, so it adds nothing to the list checked
  // below.
  TapCell({1, 1});
  EXPECT_TRUE(AnimatorOf(At<BlockMechanics::ColoredDot>({1, 1})).IsIn("Tapped"));
  Drag({{3, 0}, {2, 0}});
  // Carriages are counted for each ribbon from 0. Stepping back from (1,1) releases the passenger
  // in carriage 1 and keeps the one in 0, and entering again fills 1 once more.
  Drag({{0, 0}, {1, 0}, {1, 1}, {1, 0}, {1, 1}});
  EXPECT_THAT(heard, ElementsAre("Ribbon2 boards 0", "Ribbon1 boards 0", "Ribbon1 boards 1", "Ribbon1 leaves 1",
                                 "Ribbon1 boards 1"));
}

TEST_F(Mechanics, ConnectedDotsCoverBothCellsAndAFallenMagnetTakesNoLaterOneAway) {
  const Level level = OpenBoard(R"("connectedDots": [[[1,0], [2,2]]])");
  Play(level);
  Hold({{0, 0}, {1, 0}});
  EXPECT_TRUE(IsCovered({1, 0}) && IsCovered({2, 2}));
  SlideTo({0, 0});
  EXPECT_FALSE(IsCovered({1, 0}) || IsCovered({2, 2}));
  // Gives the magnets that fell time to go, which leaves the two in place. Without such a pause,
  // the quick cover, release and cover below ends with four active at once.
  Seconds(2.1);
  EXPECT_EQ(CountActive<MagnetFalloff>(), 2);

  for (const float x : {1.0f, 0.0f, 1.0f}) SlideTo({x, 0});
  Lift();
  EXPECT_EQ(CountActive<MagnetFalloff>(), 4);
  Play(OpenBoard(R"("connectedDots": [[[1,0], [2,2]], [[1,1], [2,1]]])"));
  // Waits beyond the end of the falls begun in the previous level. The two pairs here make four
  // magnets, so a late removal that struck one of them would lower the count.
  Seconds(3);
  EXPECT_EQ(CountActive<MagnetFalloff>(), 4);
  EXPECT_EQ(CountActive<BlockKnockoverAnimation>(), 0);
  EXPECT_EQ(At<ConnectedDot>({1, 0}).Magnet()->GetObject().Position(), Vector2(1, 0));
}

TEST_F(Mechanics, ALockOpensItsLookASecondLateUnlessThePlateIsGivenUp) {
  std::vector<bool> unlocked;
  const Tracked listener;
  Signal::Get<LockExitSignal>().AddListener(&listener, [&](Vector2Int cell, bool value) {
    // The plate locks (3,3), where the path of colour 2 ends, so the signal names the exit above
    // it, (3,4).
    EXPECT_EQ(cell, Vector2Int(3, 4));
    unlocked.push_back(value);
  });
  Play(OpenBoard(R"("pressurePlates": [{"cell": [1,0], "target": [3,3]}])"));
  Drag({{0, 0}, {1, 0}, {0, 0}});
  Seconds(2);
  Drag({{0, 0}, {1, 0}});
  // No true may have come yet: the first press was given up before its second was over, and this
  // one is 0.9 seconds old. Another 0.2 takes it to 1.1. Only the look is late; the step onto a
  // lock is allowed as soon as its plate is covered.
  Seconds(0.9);
  EXPECT_THAT(unlocked, ElementsAre(false, false));
  Seconds(0.2);
  EXPECT_THAT(unlocked, ElementsAre(false, false, true));
}

TEST_F(Mechanics, APlateOnAStartCellLooksPressedAfterTheStartAnimationAndNotInTheNextLevel) {
  Play(OpenBoard(R"("pressurePlates": [{"cell": [0,0], "target": [3,3]}])"));
  EXPECT_TRUE(AnimatorOf(At<PressurePlateKey>({0, 0})).GetBool("Collected"));

  // Leaves a level after three frames, before its start animation has pressed the plate. That
  // pending press must not reach the plate of the level that replaces it.
  BeginLevel(OpenBoard(R"("pressurePlates": [{"cell": [0,0], "target": [3,3]}])"));
  Frames(3);
  Play(OpenBoard(R"("pressurePlates": [{"cell": [1,0], "target": [3,3]}])"));
  EXPECT_FALSE(AnimatorOf(At<PressurePlateKey>({1, 0})).GetBool("Collected"));
}

TEST_F(Mechanics, ColouredBlocksAndWallsRiseOnlyAgainstTheirOwnRibbon) {
  Play(OpenBoard(R"("coloredBlocks": [{"cell": [1,0], "color": 2}],
                    "coloredWalls": [{"cell": [1,0], "sides": ["Up"], "color": 2}])"));
  // Pressing on a head picks its ribbon, and the looks depend on which one is held. Lifting at the
  // end lets the next call pick another.
  const auto expectLooks = [&](Vector2 head, const char* block, const char* wall) {
    PressAt(head);
    Frames();
    EXPECT_TRUE(AnimatorOf(At<BlockMechanics::ColoredBlock>({1, 0})).IsIn(block)) << block;
    EXPECT_TRUE(AnimatorOf(At<ColoredWall>({1, 0})).IsIn(wall)) << wall;
    Lift();
  };
  expectLooks({3, 0}, "Raised", "Raised");
  expectLooks({0, 0}, "Faded", "Sunk");
  // Takes ribbon 1 over the block and through the wall. They now stay down even when colour 2 is
  // held, because another ribbon covers them.
  Drag({{0, 0}, {1, 0}, {1, 1}});
  expectLooks({3, 0}, "Faded", "Sunk");
}

TEST_F(Mechanics, TheCellsThatTheHeadMayNotEnterAreMarkedDuringADrag) {
  Play(OpenBoard(R"("doors": [{"cell": [1,0], "side": "Up"}], "walls": [{"cell": [0,0], "sides": ["Up"]}])"));
  const auto marked = [] { return CellsWith<BlockGridGraphic>(&BlockGridGraphic::ShowsBlocked); };
  // The wall above (0,0) marks (0,1), while (1,0) is open and stays unmarked.
  Hold({{0, 0}});
  EXPECT_EQ(marked(), (Cells{{0, 1}}));
  SlideTo({1, 0});
  EXPECT_EQ(marked(), Cells{});
  // The head has just gone up through the door, so it may only go on to (1,2). The cells to both
  // sides are marked until the finger lifts.
  SlideTo({1, 1});
  EXPECT_EQ(marked(), (Cells{{0, 1}, {2, 1}}));
  Lift();
  EXPECT_EQ(marked(), Cells{});
}

TEST_F(Mechanics, UncoveredCellsShowAnErrorOnlyWhileEveryRibbonIsOnAnExit) {
  Play(OpenBoard(""));
  const auto inError = [] { return CellsWith<BlockGridGraphic>(&BlockGridGraphic::ShowsError); };
  // One ribbon on its exit is not enough, as the other is still at its start and could yet cover
  // the remaining cells.
  DragSolution(0);
  EXPECT_EQ(inError(), Cells{});
  // Skips the detour over (2,2) and (2,3) but still reaches the exit at (3,4). With both ribbons
  // on exits, those two cells are the ones left to blame.
  Drag({{3, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 4}});
  EXPECT_EQ(inError(), (Cells{{2, 2}, {2, 3}}));
  EXPECT_TRUE(AnimatorOf(At<BlackDot>({2, 2})).GetBool("Error"));
  Signal::Get<RestartLevelSignal>().Dispatch();
  EXPECT_EQ(inError(), Cells{});
}

TEST_F(Mechanics, DotsLeanAwayFromAHeadAndFromAnEndDotThatDropsIn) {
  Play(OpenBoard(""));
  const auto dot = [](Vector2Int cell) -> BlackDot& { return At<BlackDot>(cell); };
  // The head comes to rest on (1,0), so the dot above it leans away while the one on (2,1), a
  // diagonal step off, stays still. The dot under the head is the one knocked over.
  Drag({{0, 0}, {1, 0}});
  EXPECT_TRUE(AnimatorOf(dot({1, 1})).IsIn("DisplaceForward"));
  EXPECT_FLOAT_EQ(dot({1, 1}).GetObject().Rotation(), 90);
  EXPECT_TRUE(AnimatorOf(dot({2, 1})).IsIn("Still"));
  EXPECT_EQ(CountActive<BlockKnockoverAnimation>(), 1);

  // The end dots drop onto the exits above the board. The dot on (0,3), just below the exit (0,4),
  // takes the impact, and the end dot itself must not react to its own landing.
  Signal::Get<ShowEndBlockSignal>().Dispatch();
  Frames(3);
  EXPECT_TRUE(AnimatorOf(dot({0, 3})).IsIn("Impact"));
  EXPECT_TRUE(AnimatorOf(dot({0, 4})).IsIn("Still"));
  Seconds(1);
  EXPECT_EQ(CountActive<BlockKnockoverAnimation>(), 0);
}

}  // namespace
}  // namespace tavrin
