/*
 * Checks how path hints are found by pack and level, by cell, and by attempt. The database offers
 * a cached lookup and a plain search over the same entries, and the two can disagree until a merge
 * clears out duplicates. The cell cache is shared between levels, so building it for one level
 * displaces the other.
 */
#include "state/hints/path_hint_data.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using PathHintTest = RunTest;

PathHintDatabase::Entry Hint(int levelIndex, int x) {
  // The x of the single cell serves as a mark by which the entries are told apart.
  return PathHintLevelData::CreateInstance({2, levelIndex}, {{.position = {x, 0}}});
}

TEST_F(PathHintTest, AMergedLevelReplacesAllItsOldEntries) {
  PathHintDatabase database({Hint(5, 1), Hint(6, 2), Hint(5, 3)});
  const auto found = [&](int levelIndex) {
    const PathHintLevelData* cached = nullptr;
    const PathHintLevelData* searched = nullptr;
    database.TryGetCached(2, levelIndex, cached);
    database.TryGetNonCached(2, levelIndex, searched);
    return std::pair(cached ? cached->data[0].position.x : 0, searched ? searched->data[0].position.x : 0);
  };
  database.CreateCache();
  // Level 5 is listed twice. The cache keeps the later entry, marked 3, while the search stops at
  // the first, marked 1.
  EXPECT_EQ(found(5), std::pair(3, 1));

  database.UpdateLevelData(std::array{Hint(5, 4), Hint(7, 5)});
  EXPECT_EQ(found(5), std::pair(4, 4));
  EXPECT_EQ(found(6), std::pair(2, 2));
  EXPECT_EQ(found(7), std::pair(5, 5));
  EXPECT_EQ(found(8), std::pair(0, 0));
}

TEST_F(PathHintTest, TheCellCacheHoldsOneLevel) {
  Hint(0, 1)->CreateCache();
  Hint(1, 2)->CreateCache();
  PathHintData cell;
  EXPECT_TRUE(PathHintLevelData::TryGetCached({2, 0}, cell));
  EXPECT_FALSE(PathHintLevelData::TryGetCached({1, 0}, cell));
  // A failed lookup also resets the cell that the successful one had filled.
  EXPECT_EQ(cell.position, Vector2Int(0, 0));
}

TEST_F(PathHintTest, AttemptsBeyondTheTableTakeItsEnds) {
  PathHintConfig config{true, 1, 2, 3, 4, 5};
  // Attempts below the first take the first share and those past the fifth take the last.
  for (const auto& [attempt, share] : {std::pair{-1, 1}, {1, 1}, {4, 4}, {7, 5}})
    EXPECT_EQ(config.GetPercent(attempt), share);
  config.active = false;
  EXPECT_EQ(config.GetPercent(3), 0);
}

}  // namespace
}  // namespace tavrin
