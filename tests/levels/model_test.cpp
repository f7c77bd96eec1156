/*
 * Tests the model that the levels rest on: counting solutions, recognising the same puzzle in
 * another guise, and measuring difficulty. Most boards are either tiny ones, whose counts can be
 * checked by hand, or random ones from Jumble, which are held against a slower or transformed
 * twin. The Dice are seeded with a fixed text, and a failing round of the pruning test prints its
 * level as JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "levels/commands.h"
#include "levels/files/records.h"
#include "levels/model/canon.h"
#include "levels/model/difficulty.h"
#include "levels/model/search.h"
#include "levels/puzzles.h"
#include "state/levels/level_json.h"

namespace tavrin::levels {
namespace {

using enum Mechanic;

TEST(LevelCount, GivesThePublishedFiguresForOpenBoards) {
  const struct {
    int side;
    const char* path;
    const char* count;
  } cases[] = {{3, "00 01 02 12 22", "2\n"}, {4, "00 01 02 03", "8\n"}, {5, "00 01 02 03 04 14 24 34 44", "104\n"}};
  // Of each path only the two ends matter: Rectangle adds the whole square to the blocks, so the
  // 3x3 case counts the ways to cover nine cells though its path has five.
  for (const auto& [side, path, count] : cases) {
    std::istringstream in(
        RatedLevel{ToLevel(Board({Along(1, path)}, {}, Rectangle(0, 0, side, side)))}.ToJson().dump());
    std::ostringstream out;
    Count(in, out);
    EXPECT_EQ(out.str(), count) << side;
  }
}

// Without pieces, Snake() and Neighbours() have two solutions each, so the counts show what a
// piece takes away. The wall between 00 and 01 stops the path along the columns, which begins with
// that step, and leaves the one along the rows: 1.
TEST(LevelCount, FollowsTheRuleOfEachMechanic) {
  const std::vector<Track> two = Neighbours();
  const struct {
    const char* what;
    Puzzle puzzle;
    int count;
  } cases[] = {
      {"a wall", Board({Snake()}, {Between(Walls, "00", "01")}), 1},
      {"a door that the columns pass and go straight on", Board({Snake()}, {Between(Doors, "01", "00")}), 2},
      {"a door that the columns turn after", Board({Snake()}, {Between(Doors, "02", "12")}), 1},
      {"a swivel that can be pushed", Board({Snake()}, {Swivel("21", true)}), 2},
      {"no turn within a swivel's square", Board(two, {Swivel("10", false)}), 1},
      {"a swivel along both ribbons", Board({Along(1, "00 01"), Along(2, "10 11")}, {Swivel("10", true)}), 1},
      {"a swivel that each holds for the other", Board({Along(1, "00 01"), Along(2, "10 11")}, {Swivel("10", false)}),
       0},
      {"any ribbon may take the middle", Board(two), 2},
      {"a passenger", Board(two, {On(Passengers, "11", 1)}), 1},
      {"a coloured block", Board(two, {On(ColoredBlocks, "11", 2)}), 1},
      {"a wall of one colour", Board(two, {Between(ColoredWalls, "10", "11", 2)}), 1},
      {"one plate only orders the ribbons", Board(two, {Plate("21", two[0])}), 2},
      {"two plates can wait for each other", Board(two, {Plate("21", two[0]), Plate("11", two[1])}), 1},
      {"a crossing is passed straight", Board({Along(1, "10 11 12 02 01 11 21 22")}), 1},
      {"either of two connected dots covers both",
       Board({Along(1, "00 01 11")}, {Between(ConnectedDots, "01", "10")}, Bit(At("10"))), 2},
  };
  for (const auto& [what, puzzle, count] : cases) EXPECT_EQ(CountSolutions(Rules(puzzle)), count) << what;
}

// Draws the ribbons in every order and along every path, with no pruning. Each branch works on its
// own copy of the position, so its siblings start from the same state. One solution can be reached
// in several orders; the set keeps it once.
void PlayEverything(const Rules& rules, const Position& position, Solution paths, std::set<Solution>& found) {
  if (rules.IsCleared(position)) found.insert(paths);
  for (int ribbon = 0; ribbon < std::ssize(paths); ++ribbon) {
    if (Has(position.drawn, ribbon)) continue;
    rules.ForEachPath(position, ribbon, [&](const Path& path) {
      Position after = position;
      rules.Draw(after, ribbon, path);
      paths[ribbon] = path;
      PlayEverything(rules, after, paths, found);
      return true;
    });
  }
}

TEST(LevelCount, PruningLosesNoSolution) {
  Dice dice("pruning");
  int solvable = 0;
  for (int round = 0; round < 400; ++round) {
    const Puzzle puzzle = Jumble(dice);
    const Rules rules(puzzle);
    std::set<Solution> found;
    PlayEverything(rules, rules.Start(), Solution(puzzle.tracks.size()), found);
    ASSERT_EQ(CountSolutions(rules), std::ssize(found)) << RatedLevel{ToLevel(puzzle)}.ToJson();
    solvable += !found.empty();
  }
  // Puzzles without a solution agree at 0 on both sides, so enough of the others must turn up.
  EXPECT_GT(solvable, 100);
}

/// Turned a quarter to the left, with each colour moved on by one and the ribbons in the reverse order.
Puzzle Disguise(const Puzzle& puzzle) {
  // On four rows (0, 0) goes to (3, 0) and (1, 0) to (3, 1), so a step to the right becomes a step
  // up. An exit at (0, 4), above the board, lands at (-1, 0), just left of it.
  const auto turn = [&](Cell cell) { return CellAt(puzzle.Size().rows - 1 - YOf(cell), XOf(cell)); };
  // Colour 0 means none and has to stay 0; the highest colour wraps round to 1.
  const auto recolor = [](int color) { return color ? color % kMaxRibbons + 1 : 0; };
  Puzzle turned;
  for (Cell cell : Each{puzzle.blocks}) turned.blocks |= Bit(turn(cell));
  for (Track track : puzzle.tracks) {
    track.color = recolor(track.color);
    // The side of entry is worked out from the old path, so this must come before the path itself
    // is turned.
    track.entry = SideOf(turn(track.path[0]), turn(Next(track.path[0], track.entry)));
    std::ranges::transform(track.path, track.path.begin(), turn);
    turned.tracks.insert(turned.tracks.begin(), track);
  }
  for (const Piece& piece : puzzle.pieces) {
    // A swivel is named by the lower right cell of its square, and after the turn another cell
    // holds that corner: the one that was to its left. On four rows the swivel at (2, 1) is named
    // by the turned (1, 1), which is (2, 1) again. Its direction flips as well.
    const bool swivel = piece.kind == Swivels;
    turned.pieces.push_back({piece.kind, turn(swivel ? Next(piece.cell, kLeft) : piece.cell),
                             piece.other ? turn(piece.other) : 0, recolor(piece.color), swivel && !piece.vertical});
  }
  return turned;
}

TEST(LevelCanon, SeesThroughTurnsAndColoursButNotThroughPieces) {
  Dice dice("canon");
  for (int round = 0; round < 200; ++round) {
    const Puzzle puzzle = Jumble(dice);
    ASSERT_EQ(CanonOf(Disguise(puzzle)), CanonOf(puzzle));
    ASSERT_EQ(CanonOf(ToPuzzle(ToLevel(puzzle))), CanonOf(puzzle));
    if (!puzzle.pieces.empty()) ASSERT_NE(CanonOf(puzzle.Without(0)), CanonOf(puzzle));
  }
  const auto canon = [](Piece piece) { return CanonOf(Board(Neighbours(), {piece})); };
  // Mirroring swaps the two ribbons, so colour 1 on the left matches colour 2 on the right. The
  // stored paths differ after mirroring, hence the canon cannot depend on them.
  EXPECT_EQ(canon(On(Passengers, "01", 1)), canon(On(Passengers, "21", 2))) << "mirrored";
  EXPECT_NE(canon(On(Passengers, "01", 1)), canon(On(Passengers, "21", 1)));
  EXPECT_NE(canon(Swivel("10", true)), canon(Swivel("10", false)));
}

TEST(LevelDifficulty, MeasuresGuessingAndNotSize) {
  // These 19 cells leave one way to go at each step, while the open board below has only 16 cells
  // but real choices. Size alone would rank them the other way round.
  const Puzzle corridor = Board({Along(1, "00 10 20 30 40 41 42 32 22 12 02 03 04 14 24 34 44 45 46")});
  const Effort forced = MeasureEffort(corridor);
  EXPECT_EQ(forced.surveys + forced.trials + forced.leaps + forced.freeChoices, 0);

  const Puzzle open = Board({Along(1, "00 10 20 30 31 21 11 01 02 12 22 32 33 23 13 03")});
  EXPECT_GT(MeasureEffort(open).freeChoices, 0);
  EXPECT_GT(MeasureEffort(open).Difficulty(), forced.Difficulty());
}

}  // namespace
}  // namespace tavrin::levels
