/*
 * Plays random puzzles on the game's board and on the model's Rules at once, and expects both to
 * agree on each path and on whether the level is cleared. One GameBoard serves all rounds, so
 * Start must leave nothing of the round before.
 */
#include "levels/proof/game_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/run/console.h"
#include "levels/files/records.h"
#include "levels/puzzles.h"
#include "state/levels/level_json.h"

namespace tavrin::levels {
namespace {

TEST(GameBoard, TakesAndRefusesTheSamePathsAsTheModel) {
  GameBoard board;
  Dice dice("side by side");
  int refused = 0;
  int cleared = 0;
  for (int round = 0; round < 400; ++round) {
    const Puzzle puzzle = Jumble(dice);
    const Level level = ToLevel(puzzle);
    SCOPED_TRACE(RatedLevel{level}.ToJson().dump());
    const Rules rules(puzzle);
    // Paths that heed none of the pieces, so that each kind gets its turn to refuse one.
    const Rules bare(Puzzle{puzzle.blocks, puzzle.tracks});
    Position position = rules.Start();
    board.Start(level);

    std::vector<int> order(puzzle.tracks.size());
    std::iota(order.begin(), order.end(), 0);
    dice.Shuffle(order);
    for (int ribbon : order) {
      std::vector<Path> paths{puzzle.tracks[ribbon].path};
      bare.ForEachPath(bare.Start(), ribbon, [&](const Path& path) {
        paths.push_back(path);
        // Odd rounds stop after one path, as they draw the puzzle's own; even rounds gather them
        // all and pick at random.
        return round % 2 == 0;
      });
      const Path path = round % 2 ? paths.front() : dice.Pick(paths);
      const bool taken = rules.Draw(position, ribbon, path);
      ASSERT_EQ(board.Draw(ribbon, path), taken) << Describe(path);
      refused += !taken;
      if (!taken) break;
    }
    ASSERT_EQ(board.IsCleared(), rules.IsCleared(position));
    cleared += board.IsCleared();
  }
  // Without enough refusals and cleared boards, the two sides could agree while little was tested.
  EXPECT_GT(refused, 50);
  EXPECT_GT(cleared, 50);
  EXPECT_THAT(Console::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavrin::levels
