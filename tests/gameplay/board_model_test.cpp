/*
 * Checks the pieces a board is built from, starting with the smallest. The mechanics holder is
 * tested on bare objects without a fixture, the grid and the draw orders on scene objects in a
 * running game, and the filling of holes on levels that are played through and read back from the
 * shared block grid.
 */
#include "gameplay/board/block_mechanic.h"
#include "gameplay/board/cell_mechanics.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/board/gameplay_layering.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Plain : IMechanic {
  void Disable() override { ++disabled; }
  int disabled = 0;
};

// Answers to two types at once, so the holder has to find it both as a Plain and as a clear
// condition.
struct Condition final : Plain, ILevelClearCondition {
  bool TestLevelClearedCondition() const override { return true; }
};

TEST(MechanicsHolder, AnswersByTypeInOrderEvenWhileItIsWalked) {
  Plain plain;
  Condition first, second;
  MechanicsHolder<IMechanic> holder;
  EXPECT_FALSE(holder.HasMechanic<Plain>());
  // Plain goes in twice on purpose: a holder that dropped duplicates would count 3 below and
  // disable it once.
  for (Plain* mechanic : std::initializer_list<Plain*>{&first, &plain, &second, &plain}) {
    holder.AddMechanicReference(*mechanic);
  }

  std::vector<ILevelClearCondition*> walked;
  for (ILevelClearCondition* condition : holder.GetMechanicsOptimized<ILevelClearCondition>()) {
    // Asks for another type inside the walk, which would spoil the outer range if both shared one
    // buffer.
    EXPECT_EQ(holder.GetMechanicsOptimized<Plain>().Count(), 4);
    walked.push_back(condition);
  }
  EXPECT_THAT(walked, ElementsAre(&first, &second));
  // Filling appends, so the 2 conditions already in the list become 4; the call after it starts
  // the list afresh and ends with 2.
  EXPECT_EQ(holder.FillMechanicsOptimized(walked).size(), 4u);
  EXPECT_EQ(holder.GetMechanicsOptimized(walked).size(), 2u);
  EXPECT_EQ(*holder.GetMechanicsEnumerator<Condition>().begin(), &first);

  while (holder.GetAllMechanics().Count() < 32) holder.AddMechanicReference(second);
  // 32 references are the limit, and one more throws instead of being dropped.
  EXPECT_ANY_THROW(holder.AddMechanicReference(plain));
  holder.ResetObject();
  // Disabling runs once per reference, hence 1 for the first condition and 2 for the mechanic that
  // was added twice.
  EXPECT_EQ(first.disabled, 1);
  EXPECT_EQ(plain.disabled, 2);
  EXPECT_EQ(holder.GetMechanic<Plain>(), nullptr);
}

using GridTest = RunTest;

TEST_F(GridTest, KeepsTheOrderOfFillingAndRoundsHalvesToEven) {
  Object& parent = Object::Create("Cells");
  InfiniteGridBase<int> grid(parent);
  int a = 0, b = 0, c = 0;
  grid.Set({2, 0}, &a);
  grid.Set({0, 0}, &a);
  grid.Set({1, 0}, &c);
  // With false as the last argument the overwrite is silent; only the next one, without it, logs
  // the single error expected below.
  grid.Set({0, 0}, &c, false);
  grid.Set({0, 0}, &b);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("Overriding a populated grid position((0, 0))")));
  // An overwritten cell keeps its turn: (2,0), (0,0), (1,0) were filled in that order, and (0,0)
  // now holds b.
  EXPECT_THAT(std::vector(grid.begin(), grid.end()), ElementsAre(&a, &b, &c));
  grid.Remove({2, 0});
  EXPECT_EQ(grid.Get({2, 0}), nullptr);
  EXPECT_EQ(grid.Get({1, 0}), &c);

  EXPECT_EQ(grid.Convert(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
  EXPECT_EQ(grid.Convert(Vector2(-0.5f, -1.5f)), Vector2Int(0, -2));
  parent.SetLocalPosition({3, 1});
  parent.SetLocalRotation(90);
  parent.SetLocalScale(2);
  // Undoes the parent's transform: (3,5) less (3,1) is (0,4), turned back by 90 degrees (4,0), and
  // halved (2,0).
  EXPECT_EQ(grid.Convert(Vector2(3, 5)), Vector2Int(2, 0));
  EXPECT_EQ(grid.Convert(grid.Convert(Vector2Int(4, -3))), Vector2Int(4, -3));
}

TEST_F(GridTest, LowerRowsAreDrawnInFront) {
  using namespace GameplayLayering;
  Object& object = Object::Create("Thing");
  const auto ordersAt = [&](float y) {
    object.SetPosition({0, y});
    return std::vector{GetTrainOrder(object),       GetWallOrder(object),      GetWall_Up_Order(object),
                       GetColoredDot_Order(object), GetDoubleDotOrder(object), GetDoubleDotTopOrder(object)};
  };
  // Each row is worth -1000, with halves rounded to even. The third and last orders shift by a row
  // before rounding: at 2.5 the upper wall rounds 3.5 to 4 and gets -4010, while the wall itself
  // rounds to 2.
  EXPECT_THAT(ordersAt(2), ElementsAre(-2000, -2010, -3010, -2020, -1980, -980));
  EXPECT_THAT(ordersAt(2.5f), ElementsAre(-2000, -2010, -4010, -2020, -1980, -1980));
  EXPECT_EQ(GetSwivelWallOrder(Orientation::Vertical, {1, 3}), -3010);
  EXPECT_EQ(GetSwivelWallOrder(Orientation::Horizontal, {1, 3}), -3990);
}

TEST_F(BoardTest, ASingleHoleGetsAHedgeThatNeedNotBeCoveredAndAWiderOneNothing) {
  Play(R"({"ribbons": [{"color": 1, "start": "Down", "exit": "Left",
           "points": [[0,0],[1,0],[2,0],[2,1],[2,2],[1,2],[0,2],[0,1]]}]})");
  const BlockGrid& grid = References::BlockGrid();
  Cells order;
  for (const Block* block : grid) order.push_back(block->GridPosition());
  // The hedge comes last in the grid, even after the exit.
  EXPECT_THAT(std::span(order).last(2), ElementsAre(Vector2Int(-1, 1), Vector2Int(1, 1)));
  EXPECT_EQ(grid.MechanicAt<ExitPoint>({-1, 1})->ExitDirection(), Vector2Int(-1, 0));

  // The hedge cannot be entered, so the path stops at (1,0).
  Drag({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(PathOf(0), (Cells{{0, 0}, {1, 0}}));
  Drag({{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {-1, 1}});
  EXPECT_TRUE(IsCleared());

  // Two empty cells side by side are left as they are.
  Play(R"({"ribbons": [{"color": 1, "start": "Down", "exit": "Left",
           "points": [[0,0],[1,0],[2,0],[3,0],[3,1],[3,2],[2,2],[1,2],[0,2],[0,1]]}]})");
  EXPECT_TRUE(grid.IsEmpty({1, 1}) && grid.IsEmpty({2, 1}));
}

}  // namespace
}  // namespace tavrin
