/*
 * Checks that the plants around a level follow from its pack and difficulty in a repeatable way
 * and keep off the drawn ground, and that the outline table has sprites for the masks of
 * neighbours. The plants are read from a running board, while the table is asked directly.
 */
#include "gameplay/board/block_grid.h"
#include "gameplay/scenery/grid_graphic_setup.h"
#include "gameplay/scenery/grid_object.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

constexpr std::string_view kLevel =
    R"({"ribbons": [{"color": 1, "start": "Left", "exit": "Up", "points": [[0,0], [1,0], [1,1], [2,1]]}]})";

class SceneryTest : public BoardTest {
 protected:
  // Names and positions are listed in the order of the children, so comparing two results compares
  // that order too.
  static std::vector<std::pair<std::string, Vector2>> PlantsOf(int packIndex, PackDifficulty difficulty) {
    Progress().currentPack.SetValue({packIndex, difficulty});
    References::InGameManager().StartFreePlay(std::make_shared<Level>(ParseLevel(kLevel).level), 0, packIndex);
    std::vector<std::pair<std::string, Vector2>> plants;
    References::BlockGrid().CellParent().ForEachInChildren<GridObject>(
        [&](GridObject& plant) { plants.emplace_back(plant.GetObject().Name(), plant.GetObject().Position()); });
    return plants;
  }
};

TEST_F(SceneryTest, ALevelAlwaysLooksTheSameAndKeepsItsGroundClear) {
  const auto plants = PlantsOf(3, PackDifficulty::Normal);
  ASSERT_GT(plants.size(), 10u);
  EXPECT_NE(PlantsOf(4, PackDifficulty::Normal), plants);
  EXPECT_THAT(PlantsOf(3, PackDifficulty::VeryHard).front().first, testing::HasSubstr("frost"));
  // Comes after two other looks, so anything left over from them would show.
  EXPECT_EQ(PlantsOf(3, PackDifficulty::Normal), plants);

  DrawnCells ground;
  ground.Fill(CurrentLevel());
  for (const auto& [name, foot] : plants) {
    // Tests the foot and a point a little up the plant: a foot at y = -0.7 is in row -1, but 0.4
    // higher is -0.3, in row 0.
    EXPECT_FALSE(ground.Contains(RoundToInt(foot)) || ground.Contains(RoundToInt(foot + Vector2(0, 0.4f)))) << name;
  }
}

TEST_F(SceneryTest, EveryMaskOfNeighboursHasAnOutline) {
  const GridBoundaryTemplateData table;
  // The even numbers below 1024 run through bits 1 to 9 and leave bit 0 clear. Four empty sprites
  // would mean no outline at all.
  for (int mask = 2; mask < 1024; mask += 2) {
    if (HasFlag(SurroundingMask(mask), SurroundingMask::Center)) continue;
    EXPECT_LT(std::ranges::count(table.Get(SurroundingMask(mask)), Sprite()), 4) << mask;
  }
  // Top and Left meet at the first corner, which gets the inner edge; the next two corners touch
  // one of them each and get straight edges.
  EXPECT_THAT(table.Get(SurroundingMask::Top | SurroundingMask::Left | SurroundingMask::BottomRight),
              testing::ElementsAre(Sprite("board/ground/edge_tl_in"), Sprite("board/ground/edge_tr_h"),
                                   Sprite("board/ground/edge_bl_v"), Sprite("board/ground/edge_br_out")));
}

}  // namespace
}  // namespace tavrin
