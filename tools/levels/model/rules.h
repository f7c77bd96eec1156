#pragma once

#include <functional>
#include <span>
#include <vector>

#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// For each side, the cells from which something holds for the step through that side.
using Steps = std::array<Mask, 4>;

/// What drawing has done to a board so far.
struct Position {
  /// The cells that a ribbon lies on.
  Mask track = 0;
  /// Those, and the partners of the connected dots among them.
  Mask covered = 0;
  /// The cells in which an open door's leaf stops steps up and down [0] and steps sideways [1].
  std::array<Mask, 2> leaves{};
  /// The swivels, by their cells, whose walls stand vertical.
  Mask vertical = 0;
  /// The swivels with track between two cells of their square: these can turn no more.
  Mask pinned = 0;
  /// A bit for each ribbon that has reached an exit.
  unsigned drawn = 0;
};

/// The game's move rules for one level, on bit masks.
struct Rules {
  struct Runner {
    int color;
    Cell start;
    /// Where it comes from, seen from its start.
    Side entry;
    /// The steps that neither the board's edge, a wall nor a colour forbids this ribbon.
    Steps steps;
    Mask passengers = 0;
  };
  struct Lock {
    Cell plate;
    Cell locked;
  };

  explicit Rules(const Puzzle& puzzle);
  /// The rules of an exit check looser than the game's, which knows nothing of coloured walls, doors and plates and
  /// lets crossings go uncovered. The generator keeps its levels safe even under such a check, as it always has.
  static Rules OfExitCheck(Puzzle puzzle);

  void Add(const Piece& piece);

  /// The board before the first step.
  Position Start() const;
  /// Draws a whole path by forward steps. If a step is refused, answers false and leaves `position` half changed.
  bool Draw(Position& position, int ribbon, const Path& path) const;
  /// Calls `visit`, until it answers false, with every path to an exit that the ribbon can draw from here.
  void ForEachPath(const Position& position, int ribbon, const std::function<bool(const Path&)>& visit) const;
  bool IsCleared(const Position& position) const;
  /// Whether the paths of the ribbons not yet drawn clear the level in some order.
  bool CanFinish(const Position& position, const Solution& paths) const;
  /// Every order of the ribbons in which these paths clear the level.
  std::vector<std::vector<int>> Orders(const Solution& paths) const;

  std::vector<Runner> runners;
  Mask blocks;
  Mask exits;
  Mask crossings;
  /// What must be covered at the end.
  Mask required;
  /// The steps that only the board's edge and plain walls leave open. None leads out of an exit.
  Steps open{};
  Steps doors{};
  Mask dots = 0;
  std::array<std::int8_t, kCellCount> partners{};
  Mask swivels = 0;
  Mask verticalAtStart = 0;
  std::vector<Lock> locks;

 private:
  /// The step onto the cell `index` of the path.
  bool Step(Position& position, const Runner& runner, std::span<const Cell> path, std::size_t index) const;
  bool Wander(const Position& position, const Runner& runner, Path& path,
              const std::function<bool(const Path&)>& visit) const;
  void Cover(Position& position, Cell cell) const;
};

/// What that looser exit check knows: all but coloured walls, doors and plates.
bool IsKnownToExitCheck(Mechanic mechanic);

/// Takes the steps between two neighbouring cells, both ways, out of `steps`.
void Close(Steps& steps, Cell a, Cell b);

}  // namespace tavrin::levels
