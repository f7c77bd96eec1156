/*
 * Checks the move rules of a ribbon without touches: the tests call its move logic and read back
 * the path, the grid's count for a cell and the signals. Open starts the level afresh and lays
 * crossings on chosen cells, and Lead then brings a ribbon into position by steps that must
 * succeed. Ribbon 0 enters from below and ribbon 1 from the left, so their paths can meet at right
 * angles on (1, 1).
 */
#include "core/pooling/bare_template.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/rules/ribbon_clear_tests.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

/// A full 4x4 board. The first ribbon comes from below onto (1, 0), the second from the left onto (0, 1).
constexpr std::string_view kOpenBoard = R"({"ribbons": [
  {"color": 1, "start": "Down", "exit": "Up", "points": [[1,0],[2,0],[3,0],[3,1],[3,2],[3,3]]},
  {"color": 2, "start": "Left", "exit": "Up", "points": [[0,1],[1,1],[2,1],[2,2],[1,2],[0,2],[0,3],[1,3],[2,3]]}]})";

// Has no behaviour of its own; being an ICrossing is all that the rules have to go by.
struct Crossing final : BaseBlockMechanics, ICrossing {};

class RibbonRulesTest : public BoardTest {
 protected:
  // The cells are steps from the current head, so the start is left out and a step back is written
  // as the previous point. A refused step ends only Lead, not the test that called it.
  static void Lead(std::size_t ribbon, const Cells& cells) {
    for (const Vector2Int& cell : cells) ASSERT_TRUE(RibbonAt(ribbon).MoveLogic().Move(cell));
  }

  void Open(const Cells& crossings) {
    Play(kOpenBoard);
    for (const Vector2Int& cell : crossings) PlaceMechanic(BareTemplate<Crossing>("Test crossing"), cell);
  }
};

TEST_F(RibbonRulesTest, StepsAreAllowedAndRefusedByTheRules) {
  struct Case {
    const char* what;
    Cells crossings;
    Cells first;
    Cells second;
    /// Where the second ribbon then tries to go.
    Vector2Int target;
    bool allowed;
  };
  // Without a lead the second ribbon's head is on (0, 1). In "its own path" it has gone round to
  // (0, 2), beside its start; the start is an earlier point but not the previous one, so this is
  // no step back. "Turning on a crossing at the start" shows that the entry from the left already
  // counts as a direction to be kept.
  const Case cases[] = {
      {"a free neighbour", {}, {}, {}, {1, 1}, true},
      {"the head itself", {}, {}, {}, {0, 1}, false},
      {"a diagonal", {}, {}, {}, {1, 2}, false},
      {"two cells away", {}, {}, {}, {2, 1}, false},
      {"a cell without a block", {}, {}, {}, {0, 0}, false},
      {"back from the start", {}, {}, {}, {-1, 1}, false},
      {"back one point", {}, {}, {{1, 1}}, {0, 1}, true},
      {"its own path", {}, {}, {{1, 1}, {1, 2}, {0, 2}}, {0, 1}, false},
      {"another's start", {}, {{2, 0}}, {{1, 1}}, {1, 0}, false},
      {"across a path without a crossing", {}, {{1, 1}, {1, 2}}, {}, {1, 1}, false},
      {"across a path on a crossing", {{1, 1}}, {{1, 1}, {1, 2}}, {}, {1, 1}, true},
      {"across a head on a crossing", {{1, 1}}, {{1, 1}}, {}, {1, 1}, true},
      {"head-on on a crossing", {{1, 1}}, {{1, 1}}, {{0, 2}, {1, 2}}, {1, 1}, false},
      {"straight out of a crossing", {{1, 1}}, {}, {{1, 1}}, {2, 1}, true},
      {"turning on a crossing", {{1, 1}}, {}, {{1, 1}}, {1, 2}, false},
      {"turning on a crossing at the start", {{0, 1}}, {}, {}, {0, 2}, false},
      {"back through a crossing where a head rests", {{1, 1}}, {{1, 1}}, {{1, 1}, {2, 1}}, {1, 1}, true},
      {"across itself", {{1, 2}}, {}, {{0, 2}, {1, 2}, {2, 2}, {2, 3}, {1, 3}}, {1, 2}, true},
      {"along another, between two crossings", {{1, 1}, {1, 2}}, {{1, 1}, {1, 2}, {1, 3}}, {{1, 1}}, {1, 2}, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    Open(one.crossings);
    Lead(0, one.first);
    Lead(1, one.second);
    const Cells before = PathOf(1);
    RibbonMoveLogic& logic = RibbonAt(1).MoveLogic();
    // Asking must leave the path as it was and agree with what Move then does.
    EXPECT_EQ(logic.IsMovePossible(Vector2(one.target)), one.allowed);
    EXPECT_EQ(PathOf(1), before);
    EXPECT_EQ(logic.Move(one.target), one.allowed);
    EXPECT_EQ(PathOf(1).back(), one.allowed ? one.target : before.back());
  }
}

TEST_F(RibbonRulesTest, ACornerIsNeitherCrossedNorClearedOnACrossing) {
  Open({});
  // Bends the path on (1, 1) first and lays the crossing under it afterwards, because Move refuses
  // to turn on a crossing.
  Lead(0, {{1, 1}, {2, 1}});
  const auto& condition = *RibbonAt(0).MechanicHolder().GetMechanic<RibbonDoubleDotClearTest>();
  EXPECT_TRUE(condition.TestLevelClearedCondition());
  PlaceMechanic(BareTemplate<Crossing>("Test crossing"), {1, 1});
  EXPECT_FALSE(condition.TestLevelClearedCondition());
  // From (0, 1) this would be a straight entry; it is refused because the other ribbon bends
  // there.
  EXPECT_FALSE(RibbonAt(1).MoveLogic().Move({1, 1}));

  // The step back from (2, 1) puts the head on the crossing itself, and the step to (1, 2) then
  // carries it straight through.
  Lead(0, {{1, 1}});
  EXPECT_FALSE(condition.TestLevelClearedCondition()) << "it may not end there";
  Lead(0, {{1, 2}});
  EXPECT_TRUE(condition.TestLevelClearedCondition());
}

TEST_F(RibbonRulesTest, TheGridListsEachPassOverACell) {
  Open({{1, 2}});
  const RibbonGrid& grid = References::RibbonGrid();
  // The route runs over (1, 2) to the right and comes down onto it again from (1, 3), so a single
  // ribbon counts twice there. The step back below takes off the second pass and must keep the
  // first.
  Lead(1, {{0, 2}, {1, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}});
  EXPECT_EQ(grid.GetTavrinCount({1, 2}), 2);
  Lead(1, {{1, 3}});
  EXPECT_EQ(grid.GetTavrinCount({1, 2}), 1);
  // ForceMoveBack returns false once just the start is left, which ends the loop.
  while (RibbonAt(1).MoveLogic().ForceMoveBack()) {
  }
  EXPECT_EQ(PathOf(1), (Cells{{0, 1}}));
  EXPECT_FALSE(grid.ContainsRibbon({1, 2}));
}

TEST_F(RibbonRulesTest, AMoveIsOneStepAlongTheLongerAxisAndIsAnnouncedInOrder) {
  Open({});
  std::vector<std::string> heard;
  const Tracked listener;
  // Reading the grid inside the listener shows that it already holds the new head when the change
  // is announced.
  Signal::Get<RibbonPositionChangedSignal>().AddListener(&listener, [&](IRibbon& ribbon) {
    heard.push_back(fmt::format("changed, {} on the head", References::RibbonGrid().GetTavrinCount(ribbon.Head())));
  });
  Signal::Get<RibbonMovedSignal>().AddListener(&listener, [&](const RibbonMoveData& move) {
    heard.push_back(fmt::format("{} {} {}", move.isForward ? "on" : "back", move.oldPosition, move.newPosition));
  });
  Signal::Get<InvalidRibbonMoveSignal>().AddListener(&listener, [&] { heard.push_back("invalid"); });
  Signal::Get<RibbonWrongMoveSignal>().AddListener(
      &listener, [&](IRibbon&, Vector2Int cell) { heard.push_back(fmt::format("wrong {}", cell)); });

  // The first target lies within the head's own cell (1, 0) and gives neither a step nor a signal.
  // (3, 2) is two away on both axes, and the tie goes to x: (2, 0). (1, 4) is then 1 away in x and
  // 4 in y: up to (2, 1). The first (2, -5) leads back to (2, 0). The second leads to (2, -1),
  // which has no block; that cell is reported, not the target.
  for (const Vector2& target : {Vector2(1.3f, 0.2f), Vector2(3, 2), Vector2(1, 4), Vector2(2, -5), Vector2(2, -5)}) {
    RibbonAt(0).Move(target);
  }
  const char* changed = "changed, 1 on the head";
  EXPECT_THAT(heard, ElementsAre(changed, "on (1, 0) (2, 0)", changed, "on (2, 0) (2, 1)", changed,
                                 "back (2, 1) (2, 0)", "invalid", "wrong (2, -1)"));
}

TEST_F(RibbonRulesTest, ThePointAfterTheFiftiethIsRefused) {
  RibbonSaveClass snake{.color = RibbonColor::Ribbon1};
  Level level;
  // Lays 49 points in rows of six that alternate in direction: i = 5 gives (5, 0), i = 6 gives (5,
  // 1) and i = 48 gives (0, 8).
  for (int i = 0; i < 49; ++i) {
    snake.points.push_back({i / 6 % 2 == 0 ? i % 6 : 5 - i % 6, i / 6});
    level.blocks.push_back({snake.points.back()});
  }
  level.blocks.push_back({{1, 8}});
  level.ribbons = {snake};
  level.blocks.push_back({{2, 8}});
  Play(level);

  Lead(0, Cells(snake.points.begin() + 1, snake.points.end()));
  Lead(0, {{1, 8}});
  // (2, 8) is a free neighbour with a block, so it is the count that refuses it: (1, 8) was the
  // fiftieth point. A step back, as below, is still allowed.
  EXPECT_FALSE(RibbonAt(0).MoveLogic().Move({2, 8}));
  Lead(0, {{0, 8}});
}

}  // namespace
}  // namespace tavrin
