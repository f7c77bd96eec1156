/*
 * Converts between the game's level record and the puzzle that the tool works on, in both
 * directions. The two differ in shape: a puzzle path ends on the exit cell beyond the ribbon's
 * last point, where the record keeps an exit direction, and a puzzle has one piece for each closed
 * side, where the record gathers the sides of a cell in flags. ToPuzzle unfolds these forms and
 * ToLevel, through AddPiece, folds them again, so a change to one usually needs its mirror in the
 * other.
 */
#include "levels/files/records.h"

#include <algorithm>
#include <stdexcept>

namespace tavrin::levels {
namespace {

// Side and Direction are cast into each other here and in both conversions, so their values must
// agree.
Direction ToDirection(const Piece& piece) { return static_cast<Direction>(SideOf(piece.cell, piece.other)); }

// The frame is one cell wide round the largest board: x may be -1 or kMaxColumns, but not -2.
bool IsInFrame(Vector2Int position) {
  return position.x >= -1 && position.x <= kMaxColumns && position.y >= -1 && position.y <= kMaxRows;
}

// Gives one piece for each side in the flags, so a cell closed on two sides yields two. A side
// whose far cell lies outside the frame is dropped.
void AddWall(Puzzle& puzzle, Mechanic kind, Vector2Int position, DirectionFlag sides, int color) {
  for (Direction side : ToDirections(sides)) {
    const Vector2Int beyond = position + ToVectorInt(side);
    if (IsInFrame(beyond)) puzzle.pieces.push_back({kind, ToCell(position), ToCell(beyond), color});
  }
}

/// The sides that one cell closes, for one colour, share an entry.
template <class Wall>
void AddSide(std::vector<Wall>& list, Wall wall, const Piece& piece) {
  // The lambda takes a copy, so clearing its sides leaves the list alone. What remains to compare
  // is the cell and, for coloured walls, the colour.
  auto found = std::ranges::find_if(list, [&](Wall other) {
    other.blockedDirections = DirectionFlag::None;
    return other == wall;
  });
  // insert returns an iterator to the new entry, so the next line can add the side whether the
  // entry was found or just made.
  if (found == list.end()) found = list.insert(found, wall);
  found->blockedDirections |= ToFlag(ToDirection(piece));
}

void AddPiece(Level& level, const Piece& piece) {
  const Vector2Int position = ToPosition(piece.cell);
  const auto color = static_cast<RibbonColor>(piece.color);
  switch (piece.kind) {
    case Mechanic::Passengers:
      return level.coloredDots.push_back({position, color});
    case Mechanic::Walls:
      return AddSide(level.walls, {position}, piece);
    case Mechanic::ColoredBlocks:
      return level.coloredBlocks.push_back({position, color});
    case Mechanic::ColoredWalls:
      return AddSide(level.coloredWalls, {.gridPosition = position, .blockedColor = color}, piece);
    // The record names a ribbon's last point where the puzzle names its exit cell. The ribbons
    // must therefore be in the level already. A target that is no ribbon's exit is kept as it is.
    case Mechanic::Plates: {
      const auto ribbon = std::ranges::find(level.ribbons, ToPosition(piece.other), &RibbonSaveClass::ExitCell);
      return level.pressurePlates.push_back(
          {position, ribbon == level.ribbons.end() ? ToPosition(piece.other) : ribbon->points.back()});
    }
    case Mechanic::Swivels:
      return level.swivelWalls.push_back({position, piece.vertical ? Orientation::Vertical : Orientation::Horizontal});
    case Mechanic::Doors:
      return level.doors.push_back({position, ToDirection(piece)});
    case Mechanic::ConnectedDots:
      return level.connectedDots.push_back({position, ToPosition(piece.other)});
    case Mechanic::Holes:
    case Mechanic::Crossings:
      return;
  }
}

}  // namespace

Vector2Int ToPosition(Cell cell) { return {XOf(cell), YOf(cell)}; }
Cell ToCell(Vector2Int position) { return CellAt(position.x, position.y); }

Puzzle ToPuzzle(const Level& level) {
  Puzzle puzzle;
  for (const auto& [position] : level.blocks) {
    // Positions count from zero, so one equal to the maximum is already outside.
    if (position.x >= kMaxColumns || position.y >= kMaxRows) {
      throw std::runtime_error(fmt::format("the board is larger than {}x{}", kMaxColumns, kMaxRows));
    }
    puzzle.blocks |= Bit(ToCell(position));
  }
  for (IRibbonSave& ribbon : level.ribbons) {
    Path path;
    for (Vector2Int point : ribbon.points) path.push_back(ToCell(point));
    // The exit cell closes the path: three points make a path of four cells.
    path.push_back(ToCell(ribbon.ExitCell()));
    puzzle.tracks.push_back({static_cast<int>(ribbon.color), static_cast<Side>(ribbon.startDirection), path});
  }

  // This refers to the vector, not to an element, so it stays valid while AddWall appends to the
  // same list.
  std::vector<Piece>& pieces = puzzle.pieces;
  for (const auto& [position, color] : level.coloredDots) {
    pieces.push_back({.kind = Mechanic::Passengers, .cell = ToCell(position), .color = static_cast<int>(color)});
  }
  for (const auto& [position, sides] : level.walls) AddWall(puzzle, Mechanic::Walls, position, sides, 0);
  for (const auto& [position, color] : level.coloredBlocks) {
    pieces.push_back({.kind = Mechanic::ColoredBlocks, .cell = ToCell(position), .color = static_cast<int>(color)});
  }
  for (const auto& [position, sides, color] : level.coloredWalls) {
    AddWall(puzzle, Mechanic::ColoredWalls, position, sides, static_cast<int>(color));
  }
  // The reverse of the step in AddPiece. If a ribbon ends at (2, 4) and its exit cell is (2, 5), a
  // plate with the target (2, 4) locks (2, 5).
  for (const auto& [position, target] : level.pressurePlates) {
    const auto last = [](IRibbonSave& ribbon) { return ribbon.points.back(); };
    const auto ribbon = std::ranges::find(level.ribbons, target, last);
    const Vector2Int locked = ribbon == level.ribbons.end() ? target : ribbon->ExitCell();
    pieces.push_back({Mechanic::Plates, ToCell(position), ToCell(locked)});
  }
  for (const auto& [position, rotation] : level.swivelWalls) {
    pieces.push_back(
        {.kind = Mechanic::Swivels, .cell = ToCell(position), .vertical = rotation == Orientation::Vertical});
  }
  for (const auto& [position, side] : level.doors) AddWall(puzzle, Mechanic::Doors, position, ToFlag(side), 0);
  for (const auto& [first, second] : level.connectedDots) {
    pieces.push_back({Mechanic::ConnectedDots, ToCell(first), ToCell(second)});
  }
  return puzzle;
}

Level ToLevel(const Puzzle& puzzle) {
  Level level;
  for (const auto& [color, entry, path] : puzzle.tracks) {
    // The last step of the path gives the exit direction, so a path needs at least two cells.
    RibbonSaveClass ribbon{.color = static_cast<RibbonColor>(color),
                           .startDirection = static_cast<Direction>(entry),
                           .exitDirection = static_cast<Direction>(SideOf(path.end()[-2], path.back()))};
    // Stops short of the exit cell, which the direction already implies.
    std::transform(path.begin(), path.end() - 1, std::back_inserter(ribbon.points), ToPosition);
    level.ribbons.push_back(std::move(ribbon));
  }
  for (Cell cell : Each{puzzle.blocks}) level.blocks.push_back({ToPosition(cell)});
  // Comes after the ribbons, because a plate looks up its ribbon among them.
  for (const Piece& piece : puzzle.pieces) AddPiece(level, piece);
  return level;
}

}  // namespace tavrin::levels
