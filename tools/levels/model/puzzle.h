#pragma once

#include <bitset>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/model/cells.h"

namespace tavrin::levels {

/// All that a player has to learn. Holes follow from the blocks and crossings from the paths; the rest are pieces.
enum class Mechanic {
  Passengers,
  Walls,
  Holes,
  Crossings,
  ColoredBlocks,
  ColoredWalls,
  Plates,
  Swivels,
  Doors,
  ConnectedDots,
};
constexpr std::array<std::string_view, 10> kMechanicNames{"Passengers",    "Walls",        "Holes",  "Crossings",
                                                          "ColoredBlocks", "ColoredWalls", "Plates", "Swivels",
                                                          "Doors",         "ConnectedDots"};
constexpr std::string_view NameOf(Mechanic mechanic) { return kMechanicNames[static_cast<int>(mechanic)]; }

class MechanicSet final {
 public:
  MechanicSet(std::initializer_list<Mechanic> mechanics = {}) {
    for (Mechanic mechanic : mechanics) Add(mechanic);
  }

  void Add(Mechanic mechanic) { bits.set(static_cast<int>(mechanic)); }
  void Remove(Mechanic mechanic) { bits.reset(static_cast<int>(mechanic)); }
  bool Has(Mechanic mechanic) const { return bits.test(static_cast<int>(mechanic)); }
  std::vector<Mechanic> List() const;
  bool operator==(const MechanicSet&) const = default;

 private:
  std::bitset<kMechanicNames.size()> bits;
};

/// One thing placed on the board. A wall with two closed sides is two pieces.
struct Piece {
  Mechanic kind;
  /// For a swivel, the lower right cell of its square.
  Cell cell;
  /// Across a wall or a door; the partner of a connected dot; the cell that a plate unlocks. Otherwise 0.
  Cell other = 0;
  /// Of a passenger, a coloured block or a coloured wall.
  int color = 0;
  /// How a swivel's wall stands at the start.
  bool vertical = false;

  auto operator<=>(const Piece&) const = default;
};

/// The cells of a ribbon from its start to an exit, both included.
using Path = std::vector<Cell>;
/// A path for each ribbon, in the level's order.
using Solution = std::vector<Path>;

struct Track {
  int color;
  /// Where the ribbon comes from, seen from its first cell.
  Side entry;
  Path path;
};

struct BoardSize {
  int columns;
  int rows;

  int Area() const { return columns * rows; }
  auto operator<=>(const BoardSize&) const = default;
};

/// A level in the form that the tool reasons about.
struct Puzzle {
  Mask blocks = 0;
  /// The ribbons, each with its stored path.
  std::vector<Track> tracks;
  std::vector<Piece> pieces;

  Solution StoredSolution() const;
  BoardSize Size() const;
  Mask Starts() const;
  Mask Exits() const;
  Mask Crossings() const;
  MechanicSet Mechanics() const;
  Puzzle Without(std::size_t piece) const;
  Puzzle Without(Mechanic kind) const;
};

/// Measured from the origin.
BoardSize SizeOf(Mask blocks);
/// The missing cells that blocks surround.
Mask HolesOf(Mask blocks);
Mask CellsOf(const Path& path);
/// The four cells that a swivel on `cell` turns in.
constexpr Mask SwivelSquare(Cell cell) { return Rectangle(XOf(cell) - 1, YOf(cell), 2, 2); }

}  // namespace tavrin::levels
