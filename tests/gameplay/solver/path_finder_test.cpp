/*
 * Checks the search that judges one ribbon's route by whether the remaining ribbons can still fill
 * the board. Init loads a level, Search takes the ribbon, its route and the swivel positions, and
 * Path returns what was found for the others. A finder keeps the routes of its last successful
 * search, so the order of calls on one finder matters. Small boards pin down exact routes, and a
 * run over random boards compares the search with and without pruning.
 */
#include "gameplay/solver/path_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/random_boards.h"

namespace tavrin::solver {
namespace {

using Cells = std::vector<Vector2Int>;
using enum Direction;
using enum RibbonColor;

// Gives each cell of the rectangle from (0, 0) a block, whether or not a ribbon's points cover it.
Level Board(Vector2Int size, std::vector<RibbonSaveClass> ribbons) {
  Level level{.ribbons = std::move(ribbons)};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) level.blocks.push_back({{x, y}});
  }
  return level;
}

// Search and Path use this form, the points followed by the exit cell, whereas a level stores the
// points alone.
Cells StoredRoute(const RibbonSaveClass& ribbon) {
  Cells route = ribbon.points;
  route.push_back(ribbon.ExitCell());
  return route;
}

// Keeps the order of the level's swivel walls, since a rotation carries no cell to match it by.
std::vector<Orientation> SwivelsOf(const Level& level) {
  std::vector<Orientation> swivels;
  for (const auto& swivel : level.swivelWalls) swivels.push_back(swivel.rotation);
  return swivels;
}

TEST(PathFinder, LaterStartsAreReservedAndAFailureKeepsTheLastRoutes) {
  const Level level = Board({3, 4}, {{{{0, 2}, {0, 3}, {1, 3}, {2, 3}}, Ribbon1, Left, Up},
                                     {{{2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, Ribbon2, Right, Down},
                                     {{{1, 0}, {0, 0}, {0, 1}}, Ribbon3, Down, Left}});
  PathFinder finder;
  finder.Init(level);
  EXPECT_FALSE(finder.Search(Ribbon1, Cells{{0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}}, {})) << "strands (0, 3)";
  EXPECT_TRUE(finder.Search(Ribbon1, StoredRoute(level.ribbons[0]), {}));
  // Goes straight down and leaves (1, 2) to the third ribbon, which could enter it from (1, 1) but
  // not leave it again.
  EXPECT_FALSE(finder.Search(Ribbon2, Cells{{2, 2}, {2, 1}, {2, 0}, {2, -1}}, {}));
  // These are still the results of the successful search before: the judged ribbon has no route
  // among them, and the failed search has not cleared the second ribbon's.
  EXPECT_TRUE(finder.Path(Ribbon1).empty());
  EXPECT_EQ(finder.Path(Ribbon2), StoredRoute(level.ribbons[1]));

  // A route that was found must be accepted when it is judged in its turn.
  EXPECT_TRUE(finder.Search(Ribbon2, finder.Path(Ribbon2), {}));
  EXPECT_FALSE(finder.Search(Ribbon3, Cells{{1, 0}, {2, 0}, {2, -1}}, {}));
  EXPECT_TRUE(finder.Search(Ribbon3, finder.Path(Ribbon3), {}));
}

// The first ribbon takes the top row of a 3 x 4 board. The second has the 3 x 3 below, from corner to corner.
TEST(PathFinder, RoutesObeyEachMechanic) {
  // The two ways through 3 x 3 cells between opposite corners that visit each cell once. The
  // search comes upon byRows first, so a case that expects byColumns shows that its mechanic rules
  // out the other.
  const Cells byRows{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
  const Cells byColumns{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}};
  // An empty route marks a board on which the search must fail. Both ways step from (2, 0) up to
  // (2, 1), where byRows turns left and byColumns goes straight on, so a door on (2, 0) facing up
  // leaves the second. Both end on (2, 2): as a plate it comes too late for a lock on (1, 1),
  // while the reverse works. The connected dots on (0, 3) and (1, 3), covered by the first ribbon,
  // take (0, 2) and (1, 2) from the second, so its route has seven cells and the exit.
  const struct {
    const char* name;
    void (*add)(Level&);
    Cells route;
  } cases[] = {
      {"right comes before up", [](Level&) {}, byRows},
      {"a wall on the cell entered", [](Level& l) { l.walls = {{{1, 0}, DirectionFlag::Left}}; }, byColumns},
      {"its own passenger", [](Level& l) { l.coloredDots = {{{1, 1}, Ribbon2}}; }, byRows},
      {"a passenger that the judged ribbon missed", [](Level& l) { l.coloredDots = {{{1, 1}, Ribbon1}}; }, {}},
      {"a block of another colour", [](Level& l) { l.coloredBlocks = {{{1, 1}, Ribbon1}}; }, byRows},
      {"a block of its colour", [](Level& l) { l.coloredBlocks = {{{1, 1}, Ribbon2}}; }, {}},
      {"a swivel cannot swing through a path", [](Level& l) { l.swivelWalls = {{{2, 0}, Orientation::Vertical}}; }, {}},
      {"a coloured wall of its colour", [](Level& l) { l.coloredWalls = {{{1, 0}, DirectionFlag::Left, Ribbon2}}; },
       byColumns},
      {"a coloured wall of another", [](Level& l) { l.coloredWalls = {{{1, 0}, DirectionFlag::Left, Ribbon1}}; },
       byRows},
      {"a door's leaf allows no turn after it", [](Level& l) { l.doors = {{{2, 0}, Up}}; }, byColumns},
      {"a door that turns both away", [](Level& l) { l.doors = {{{1, 0}, Right}}; }, {}},
      {"a door passed straight", [](Level& l) { l.doors = {{{0, 1}, Down}}; }, byRows},
      {"a lock that its own ribbon opens", [](Level& l) { l.pressurePlates = {{{1, 1}, {2, 2}}}; }, byRows},
      {"a lock that opens too late", [](Level& l) { l.pressurePlates = {{{2, 2}, {1, 1}}}; }, {}},
      {"connected dots cover and close each other",
       [](Level& l) { l.connectedDots = {{{0, 3}, {0, 2}}, {{1, 3}, {1, 2}}}; },
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 2}}},
  };
  for (const auto& [name, add, route] : cases) {
    Level level = Board({3, 4}, {{{{0, 3}, {1, 3}, {2, 3}}, Ribbon1, Left, Right},
                                 {{byRows.begin(), byRows.end() - 1}, Ribbon2, Down, Right}});
    add(level);
    PathFinder finder;
    finder.Init(level);
    EXPECT_EQ(finder.Search(Ribbon1, StoredRoute(level.ribbons[0]), SwivelsOf(level)), !route.empty()) << name;
    EXPECT_EQ(finder.Path(Ribbon2), route) << name;
  }
}

TEST(PathFinder, ACrossingIsPassedStraightAndOnceEachWay) {
  // The level lists no crossing. It follows from (1, 1) being a point of both ribbons, which the
  // first passes to the right and the second upwards.
  const Level level = Board({3, 3}, {{{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}, Ribbon1, Down, Up},
                                     {{{2, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 2}}, Ribbon2, Down, Left}});
  PathFinder finder;
  finder.Init(level);
  EXPECT_TRUE(finder.Search(Ribbon1, StoredRoute(level.ribbons[0]), {}));
  EXPECT_EQ(finder.Path(Ribbon2), StoredRoute(level.ribbons[1]));
}

// The first starts on a crossing, which the second passes.
TEST(PathFinder, ACrossingOnAStartCanBePassed) {
  // (1, 0) belongs to both ribbons: the first goes up from it and the second passes from left to
  // right, so they meet at a right angle.
  const Level level{
      .ribbons = {{{{1, 0}, {1, 1}}, Ribbon1, Down, Up}, {{{0, 0}, {1, 0}, {2, 0}}, Ribbon2, Left, Right}},
      .blocks = {{{0, 0}}, {{1, 0}}, {{2, 0}}, {{1, 1}}}};
  PathFinder finder;
  finder.Init(level);
  EXPECT_TRUE(finder.Search(Ribbon1, StoredRoute(level.ribbons[0]), {}));
  EXPECT_EQ(finder.Path(Ribbon2), StoredRoute(level.ribbons[1]));
}

// Three ribbons up the columns of a 3 x 3 board. The middle one may enter its middle cell only once the right one has
// covered its plate, so the right one must come first.
TEST(PathFinder, ALockDecidesTheOrderOfTheRibbons) {
  Level level = Board({3, 3}, {{{{0, 0}, {0, 1}, {0, 2}}, Ribbon1, Down, Up},
                               {{{1, 0}, {1, 1}, {1, 2}}, Ribbon2, Down, Up},
                               {{{2, 0}, {2, 1}, {2, 2}}, Ribbon3, Down, Up}});
  level.pressurePlates = {{{2, 2}, {1, 1}}};
  PathFinder finder;
  finder.Init(level);
  ASSERT_TRUE(finder.Search(Ribbon1, StoredRoute(level.ribbons[0]), {}));
  EXPECT_EQ(finder.Path(Ribbon2), StoredRoute(level.ribbons[1]));
  EXPECT_EQ(finder.Path(Ribbon3), StoredRoute(level.ribbons[2]));
  // Judging the third ribbon before the second keeps to the order that the lock needs.
  EXPECT_TRUE(finder.Search(Ribbon3, StoredRoute(level.ribbons[2]), {}));
}

// The two abandon different branches, so this also fails if one leaves a trace, such as a turned swivel.
TEST(PathFinder, PruningChangesNoVerdictAndNoRoute) {
  RandomBoards boards(7);
  int accepted = 0;
  for (int round = 0; round < 6000; ++round) {
    const Vector2Int size(3 + round % 2, 3 + round % 3);
    // The operators % and / bind equally and run from the left, so round % 5 is taken first:
    // remainders 0 to 2 make the argument 2, and 3 and 4 make it 3.
    Level level = boards.Open(size, 2 + round % 5 / 3);
    boards.AddMechanics(level, size);
    const auto route = boards.Route(level, level.ribbons.back());
    // Without a route for the last ribbon there is nothing to judge.
    if (!route) continue;

    // New finders for each board start without old routes, so their paths can be compared even
    // when the verdict is false.
    PathFinder pruned, plain;
    plain.SetPruning(false);
    pruned.Init(level);
    plain.Init(level);
    const RibbonColor judged = level.ribbons.back().color;
    // The search without pruning sets the verdict that the other has to match.
    const bool verdict = plain.Search(judged, *route, SwivelsOf(level));
    ASSERT_EQ(pruned.Search(judged, *route, SwivelsOf(level)), verdict) << "round " << round;
    for (const auto& ribbon : level.ribbons) ASSERT_EQ(pruned.Path(ribbon.color), plain.Path(ribbon.color));
    accepted += verdict;
  }
  EXPECT_GT(accepted, 50) << "too few of the boards can be solved for the comparison to mean much";
}

}  // namespace
}  // namespace tavrin::solver
