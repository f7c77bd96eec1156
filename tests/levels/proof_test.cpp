/*
 * Tests the checks that a level must pass before it counts as proven: flaws of a single puzzle,
 * traps that an exit check lets the player walk into, flaws across a whole catalog, and the
 * workers that run such checks as jobs. The first three get small boards with one known fault or
 * none, and compare the wording or presence of the finding. The last is given jobs that fail on
 * purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "levels/files/records.h"
#include "levels/model/difficulty.h"
#include "levels/proof/check.h"
#include "levels/proof/game_exit_check.h"
#include "levels/proof/workers.h"
#include "levels/puzzles.h"

namespace tavrin::levels {
namespace {

using enum Mechanic;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelProof, NamesWhatIsWrongWithAPuzzle) {
  // This wall leaves Snake() a single solution. With it in place, a second wall between 10 and 11
  // changes nothing, as the path along the rows never takes that step; it is idle, which only a
  // lesson may have.
  const Piece wall = Between(Walls, "00", "01");
  const struct {
    Puzzle puzzle;
    Demands demands;
    const char* flaw;
  } cases[] = {
      {Board({Snake()}, {wall}), {.oneSolution = true}, "none"},
      {Board({Snake()}), {.oneSolution = true}, "has 2 solutions"},
      {Board({Snake()}, {wall, Between(Walls, "10", "11")}), {}, "is idle"},
      {Board({Snake()}, {wall, Between(Walls, "10", "11")}), {.isLesson = true}, "none"},
      {Board({Snake()}, {Between(Walls, "00", "10")}), {}, "do not clear it"},
      {Board({Along(1, "10 11 12")}), {}, "origin"},
      {Board(Neighbours()), {}, "fewer than 3 cells"},
      {Board({Snake()}, {On(Passengers, "00", 1)}), {}, "has no room"},
      {Board({Snake()}, {On(ColoredBlocks, "11", 3)}), {}, "no ribbon has colour 3"},
      {Board({Snake()}, {Swivel("21", true), On(Passengers, "12", 1)}), {}, "has no room"},
      {Board({Along(1, "00 10 20 21 22 12 02", kDown)}), {}, "lane"},
  };
  for (const auto& [puzzle, demands, flaw] : cases) {
    // Difficulty is measured only where no flaw is expected. The other rows pass 0, and their own
    // flaw must still be the one that is named.
    const bool measurable = flaw == std::string_view("none");
    const int difficulty = measurable ? MeasureEffort(puzzle).Difficulty() : 0;
    EXPECT_THAT(FindPuzzleFlaw({puzzle, difficulty}, demands).value_or("none"), HasSubstr(flaw));
  }
  EXPECT_THAT(FindPuzzleFlaw({Board({Snake()}), 99}, {}).value_or("none"), HasSubstr("not 99"));
}

// Looser exit checks, which the generator still guards against, would trap the player where the game's does not.
TEST(LevelProof, FindsTheTrapsOfLooserExitChecksAndNoneOfTheGames) {
  // If the right ribbon takes the middle column, the left one must go straight up.
  const std::vector<Track> tracks{Along(1, "00 01 11 12 02 03"), Along(2, "10 20 21 22 23 13")};
  // Stops the left ribbon from going straight up. Once the right one has taken the middle column,
  // the left has no way left, and that is the trap.
  const Piece stopsLeft = Between(ColoredWalls, "01", "02", 1);
  const struct {
    const char* what;
    Puzzle puzzle;
    bool looseTrap;
  } cases[] = {
      {"nothing in the way", Board(tracks), false},
      {"a coloured wall", Board(tracks, {stopsLeft}), true},
      {"and another that keeps the right ribbon out", Board(tracks, {stopsLeft, Between(ColoredWalls, "11", "12", 2)}),
       false},
      {"a door that the right ribbon cannot turn after", Board(tracks, {Between(Doors, "21", "11")}), true},
      {"a lock, which only asks for an order", Board(tracks, {Plate("21", tracks[0])}), false},
  };
  for (const auto& [what, puzzle, looseTrap] : cases) {
    const Level level = ToLevel(puzzle);
    GameExitCheck exitCheck(level);
    // The game's own check must leave no trap on any of these boards, even where a looser one
    // would.
    EXPECT_EQ(FindTrap(puzzle, exitCheck), std::nullopt) << what;
    EXPECT_EQ(FindTrapForAnyExitCheck(puzzle).has_value(), looseTrap) << what;
  }
}

TEST(LevelProof, NamesRepeatsAndMechanicsThatComeBeforeTheirLesson) {
  const auto shipped = [](const char* where, const Puzzle& puzzle, Place place) {
    return ShippedLevel{where, {ToLevel(puzzle)}, place};
  };
  // Snake() with left and right swapped and in another colour, so it repeats level a.
  const Track mirrored = Along(3, "20 10 00 01 11 21 22 12 02");
  const Catalog catalog{{shipped("a", Board({Snake()}), {0, 0}), shipped("b", Board({mirrored}), {1, 0}),
                         shipped("c", Board({Snake()}, {Between(Walls, "00", "01")}), {2, 0}),
                         shipped("d", Board({Snake()}, {On(Passengers, "11", 1)}), {3, 0}),
                         shipped("e", Board({Snake()}, {On(ColoredBlocks, "11", 1)}), {46, 0})}};
  EXPECT_THAT(
      FindCampaignFlaws(catalog, {{Passengers, {4, 0}}, {Walls, {2, 0}}, {ColoredBlocks, {46, 0}}, {Doors, {9, 0}}}),
      ElementsAre("b: it is a turned, mirrored or recoloured", HasSubstr("d: Passengers enter here, but"),
                  "e: ColoredBlocks enter here, but that is after pack 45", "no pack has Doors"));
}

// Job 1 throws, and its worker lives on to pass job 3. Job 2 ends its worker's process, and job 4,
// which was waiting for the same worker, must be reported too. The exit status of 0 must not make
// either look like a pass.
TEST(LevelProof, AWorkerThatFailsIsNoPass) {
  const auto begin = [] {
    return [](int job) -> std::string {
      if (job == 1) throw std::runtime_error("two\nlines");
      if (job == 2) _exit(0);
      return "";
    };
  };
  EXPECT_THAT(RunInWorkers(5, 2, begin),
              ElementsAre("", "two\nlines", HasSubstr("worker ended"), "", HasSubstr("worker ended")));
}

}  // namespace
}  // namespace tavrin::levels
