#include <gtest/gtest.h>

#include "levels/puzzles.h"
#include "state/levels/level_json.h"
#include "support/exit_check_comparison.h"

namespace tavrin::levels {
namespace {

// Boards small enough for the search of the rest to try every path, with pieces of every kind strewn on them.
TEST(ExitCheck, AcceptsExactlyTheExitsAfterWhichTheLevelCanBeFinished) {
  const struct {
    const char* what;
    int levels;
    BoardSize size;
    int mostPieces;
    /// The strokes after which the game is asked.
    int depth;
    int fewestAccepted;
  } cases[] = {
      {"first ribbons on 3x4 and 4x4 boards", 40, {3, 4}, 3, 1, 50},
      {"up to the third ribbon on 4x4 and 4x5 boards", 300, {4, 4}, 6, 3, 2000},
  };
  for (const auto& [what, levels, size, mostPieces, depth, fewestAccepted] : cases) {
    Dice dice(what);
    Tally total;
    for (int round = 0; round < levels; ++round) {
      const BoardSize drawn = round % 2 == 0 ? size : BoardSize{4, size.rows + size.columns - 3};
      const Puzzle puzzle = Jumble(dice, {.size = drawn, .fewestRibbons = 2, .mostPieces = mostPieces});
      ExitCheckComparison comparison(puzzle);
      comparison.Run(depth);
      for (const std::string& fault : comparison.faults) {
        ADD_FAILURE() << what << ": " << fault << " on " << RatedLevel{ToLevel(puzzle)}.ToJson().dump();
      }
      total += comparison.tally;
    }
    EXPECT_GE(total.accepted, fewestAccepted) << what << ": too few to mean much";
  }
}

}  // namespace
}  // namespace tavrin::levels
