/*
 * Derives starts, exits, crossings, size and mechanics from a puzzle's blocks, tracks and pieces.
 * Nothing is cached, so an answer reflects the fields as they stand at the call. Starts and exits
 * are read off the two ends of each stored path, so no path may be empty.
 */
#include "levels/model/puzzle.h"

#include <algorithm>

namespace tavrin::levels {

std::vector<Mechanic> MechanicSet::List() const {
  std::vector<Mechanic> list;
  for (int bit : Each{bits.to_ullong()}) list.push_back(static_cast<Mechanic>(bit));
  return list;
}

Solution Puzzle::StoredSolution() const {
  Solution solution;
  for (const Track& track : tracks) solution.push_back(track.path);
  return solution;
}

BoardSize Puzzle::Size() const { return SizeOf(blocks); }

Mask Puzzle::Starts() const {
  Mask starts = 0;
  for (const Track& track : tracks) starts |= Bit(track.path.front());
  return starts;
}

Mask Puzzle::Exits() const {
  Mask exits = 0;
  for (const Track& track : tracks) exits |= Bit(track.path.back());
  return exits;
}

Mask Puzzle::Crossings() const {
  Mask once = 0;
  Mask twice = 0;
  for (const Track& track : tracks) {
    for (Cell cell : track.path) {
      twice |= once & Bit(cell);
      once |= Bit(cell);
    }
  }
  // An exit that two ribbons share is visited twice as well, but lies outside the blocks and drops
  // out here.
  return twice & blocks;
}

MechanicSet Puzzle::Mechanics() const {
  MechanicSet mechanics;
  for (const Piece& piece : pieces) mechanics.Add(piece.kind);
  if (HolesOf(blocks)) mechanics.Add(Mechanic::Holes);
  if (Crossings()) mechanics.Add(Mechanic::Crossings);
  return mechanics;
}

Puzzle Puzzle::Without(std::size_t piece) const {
  Puzzle rest = *this;
  rest.pieces.erase(rest.pieces.begin() + static_cast<std::ptrdiff_t>(piece));
  return rest;
}

Puzzle Puzzle::Without(Mechanic kind) const {
  Puzzle rest = *this;
  std::erase_if(rest.pieces, [&](const Piece& piece) { return piece.kind == kind; });
  return rest;
}

BoardSize SizeOf(Mask blocks) {
  BoardSize size{0, 0};
  // A single block at (2, 1) gives 3 columns and 2 rows.
  for (Cell cell : Each{blocks}) size = {std::max(size.columns, XOf(cell) + 1), std::max(size.rows, YOf(cell) + 1)};
  return size;
}

Mask HolesOf(Mask blocks) {
  const Mask missing = (Bit(kCellCount) - 1) & ~blocks;
  // The flood moves through sides only, so a gap that touches the outside just at a corner still
  // counts as a hole.
  return missing & ~Flood(Bit(CellAt(-1, -1)), missing);
}

Mask CellsOf(const Path& path) {
  Mask cells = 0;
  for (Cell cell : path) cells |= Bit(cell);
  return cells;
}

}  // namespace tavrin::levels
