/*
 * Builds random levels and walks random routes through them. Open lays a full rectangle of blocks
 * with the ribbons' ends on its border, and AddMechanics then adds to that level, picking colours
 * and exits from its ribbons, so it needs at least one. Route only reads the level and ignores
 * walls, doors and other mechanics. All three share one generator, so an added or moved draw
 * changes what follows for the same seed.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/random/seeded_random.h"
#include "state/levels/level.h"

namespace tavrin {

/// Makes boards and routes at random for the solution finder. Only starts, exits and crossings are taken from a
/// record's stored paths there, so those of these records lead nowhere; many of the boards have no solution.
class RandomBoards final {
 public:
  explicit RandomBoards(int seed) : random(seed) {}

  /// Every cell is a block, and the ribbons start and leave at its edge.
  Level Open(Vector2Int size, int ribbonCount) {
    Level level;
    // A corner cell is listed once for each of its sides: a 3x3 board gives 12 entries for 8
    // cells.
    std::vector<std::pair<Vector2Int, Direction>> edges;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) level.blocks.push_back({{x, y}});
      edges.insert(edges.end(), {{{0, y}, Direction::Left}, {{size.x - 1, y}, Direction::Right}});
    }
    for (int x = 0; x < size.x; ++x) {
      edges.insert(edges.end(), {{{x, 0}, Direction::Down}, {{x, size.y - 1}, Direction::Up}});
    }
    const auto takeEdge = [&] {
      const auto edge = Pick(edges);
      // Erasing by cell drops both entries of a corner, so no two ribbon ends share a cell. Each
      // ribbon uses up two border cells.
      std::erase_if(edges, [&](const auto& other) { return other.first == edge.first; });
      return edge;
    };
    for (int i = 0; i < ribbonCount; ++i) {
      const auto [start, startDirection] = takeEdge();
      const auto [last, exitDirection] = takeEdge();
      level.ribbons.push_back({{start, last}, kColors[static_cast<std::size_t>(i)], startDirection, exitDirection});
    }
    return level;
  }

  /// Strews every mechanic, each with an even chance.
  void AddMechanics(Level& level, Vector2Int size) {
    std::vector<Vector2Int> plain;
    for (const auto& block : level.blocks) plain.push_back(block.gridPosition);
    for (const auto& ribbon : level.ribbons) {
      for (const Vector2Int& point : ribbon.points) std::erase(plain, point);
    }
    const auto takeCell = [&] {
      const Vector2Int cell = Pick(plain);
      std::erase(plain, cell);
      return cell;
    };
    // Two cells must be left because the connected dots take two in one turn.
    const auto maybe = [&] { return plain.size() >= 2 && random.Next(2) == 0; };

    if (maybe()) level.walls.push_back({Pick(plain), ToFlag(Pick(kDirections))});
    if (maybe()) level.coloredDots.push_back({takeCell(), Pick(level.ribbons).color});
    if (maybe()) level.coloredBlocks.push_back({takeCell(), Pick(level.ribbons).color});
    if (maybe()) level.connectedDots.push_back({takeCell(), takeCell()});
    while (maybe()) {
      auto& points = level.ribbons.front().points;
      // The crossing goes in as a pair, {start, last} becoming {start, c, c, last}, so the front
      // and back keep their meaning.
      points.insert(points.begin() + 1, 2, takeCell());
    }
    while (maybe()) {
      // Keeps the neighbours at x - 1 and y + 1 on the board: 3x3 gives x from 1 to 2 and y from 0
      // to 1.
      const Vector2Int cell(1 + random.Next(size.x - 1), random.Next(size.y - 1));
      level.swivelWalls.push_back({cell, Orientation(random.Next(2))});
    }
    if (maybe()) level.coloredWalls.push_back({Pick(plain), ToFlag(Pick(kDirections)), Pick(level.ribbons).color});
    while (maybe()) {
      const Vector2Int cell = Pick(plain);
      const Direction side = Pick(kDirections);
      const Vector2Int beyond = cell + ToVectorInt(side);
      const bool inside = beyond.x >= 0 && beyond.y >= 0 && beyond.x < size.x && beyond.y < size.y;
      // On a 3x3 board, a door on the right of (2, 1) faces (3, 1) and is kept only if a ribbon
      // exits there.
      if (inside || std::ranges::count(level.ribbons, beyond, &RibbonSaveClass::ExitCell) > 0) {
        level.doors.push_back({cell, side});
      }
    }
    if (maybe()) level.pressurePlates.push_back({takeCell(), Pick(level.ribbons).ExitCell()});
  }

  /// A walk from that ribbon's start to any exit, over blocks that no ribbon starts on; none if it got stuck.
  std::optional<std::vector<Vector2Int>> Route(const Level& level, const RibbonSaveClass& ribbon) {
    std::vector<Vector2Int> route{ribbon.points.front()};
    for (;;) {
      std::vector<Vector2Int> steps;
      for (const Direction direction : kDirections) {
        const Vector2Int next = route.back() + ToVectorInt(direction);
        const auto startsThere = [&](const auto& other) { return other.points.front() == next; };
        // An exit ends the walk at once, even if other steps were found before it.
        if (std::ranges::count(level.ribbons, next, &RibbonSaveClass::ExitCell) > 0) {
          route.push_back(next);
          return route;
        }
        // No cell is entered twice, so the walk must end; it never backtracks.
        if (std::ranges::count(level.blocks, next, &BlockSaveClass::gridPosition) > 0 &&
            std::ranges::count(route, next) == 0 && std::ranges::none_of(level.ribbons, startsThere)) {
          steps.push_back(next);
        }
      }
      if (steps.empty()) return std::nullopt;
      route.push_back(Pick(steps));
    }
  }

 private:
  // One colour for each ribbon, so Open can make at most four.
  static constexpr std::array kColors{RibbonColor::Ribbon1, RibbonColor::Ribbon2, RibbonColor::Ribbon3,
                                      RibbonColor::Ribbon4};

  template <class List>
  List::value_type Pick(const List& list) {
    // The list must not be empty. The copy returned stays valid when the caller then erases from
    // the list.
    return list[static_cast<std::size_t>(random.Next(static_cast<int>(list.size())))];
  }

  SeededRandom random;
};

}  // namespace tavrin
