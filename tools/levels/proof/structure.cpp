/*
 * Checks that a puzzle is well formed and finds obstacles that could be left out.
 * FindStructuralFlaw reports the first broken rule, from position, colours and path lengths to
 * room for the pieces and, last, free lanes outside the board. HasRoom rests on Footprint and
 * Collide, so a new kind of piece needs its cells and its collisions settled there. FindIdlePiece
 * instead counts the solutions again without each obstacle.
 */
#include "levels/proof/structure.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/model/search.h"

namespace tavrin::levels {
namespace {

constexpr int kShortestPath = 3;
constexpr int kCarriages = 4;

bool IsOnEdge(const Piece& piece) {
  return MechanicSet{Mechanic::Walls, Mechanic::ColoredWalls, Mechanic::Doors}.Has(piece.kind);
}

/// The cells that a piece stands on, or between.
Mask Footprint(const Piece& piece) {
  if (piece.kind == Mechanic::Swivels) return SwivelSquare(piece.cell);
  const bool twoCells = IsOnEdge(piece) || piece.kind == Mechanic::ConnectedDots;
  return Bit(piece.cell) | (twoCells ? Bit(piece.other) : 0);
}

bool Collide(const Piece& a, const Piece& b) {
  if (b.kind == Mechanic::Swivels && a.kind != Mechanic::Swivels) return Collide(b, a);
  const int shared = CountOf(Footprint(a) & Footprint(b));
  // A wall collides only when it lies inside the square. In the square from (0,0) to (1,1), a wall
  // between (0,0) and (1,0) shares 2 cells; one between (1,0) and (2,0) shares 1 and may stay. For
  // other pieces one shared cell is enough.
  if (a.kind == Mechanic::Swivels) return shared >= (IsOnEdge(b) && b.kind != Mechanic::Doors ? 2 : 1);
  if (a.kind == Mechanic::Doors && b.kind == Mechanic::Doors) return shared > 0;
  if (a.kind == Mechanic::Plates && b.kind == Mechanic::Plates && a.other == b.other) return true;
  // A piece on an edge and one on a cell do not collide here. Two on edges do when they share both
  // cells, which means the same edge.
  return IsOnEdge(a) == IsOnEdge(b) && shared >= (IsOnEdge(a) ? 2 : 1);
}

/// The cells from `cell`, itself left out, to the frame round the largest board.
Mask Lane(Cell cell, Side side) {
  Mask lane = 0;
  do {
    // The first cell outside the largest board is still added: going left from (1,2) gives (0,2)
    // and (-1,2).
    cell = Next(cell, side);
    lane |= Bit(cell);
  } while (Has(Rectangle(0, 0, kMaxColumns, kMaxRows), cell));
  return lane;
}

Flaw FindLaneFlaw(const Puzzle& puzzle) {
  // Grows with each lane, so lanes may cross neither the blocks nor one another.
  Mask taken = puzzle.blocks;
  for (const Track& track : puzzle.tracks) {
    // The last cell before the exit, which ends the path. FindStructuralFlaw checks the length
    // first, so there is one.
    const Cell last = track.path.end()[-2];
    for (auto [cell, side] : {std::pair{track.path.front(), track.entry}, {last, SideOf(last, track.path.back())}}) {
      const Mask lane = Lane(cell, side);
      if (lane & taken) return fmt::format("the lane beyond {} is not free", Describe(cell));
      taken |= lane;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Describe(Cell cell) { return fmt::format("({},{})", XOf(cell), YOf(cell)); }

std::string Describe(const Path& path) {
  std::string text;
  for (Cell cell : path) text += (text.empty() ? "" : " ") + Describe(cell);
  return text;
}

Flaw FindStructuralFlaw(const Puzzle& puzzle) {
  if (!(puzzle.blocks & Rectangle(0, 0, kMaxColumns, 1)) || !(puzzle.blocks & Rectangle(0, 0, 1, kMaxRows))) {
    return "its blocks do not begin at the origin";
  }
  unsigned colors = 0;
  for (const Track& track : puzzle.tracks) {
    if (Has(colors, track.color)) return fmt::format("two ribbons have colour {}", track.color);
    colors |= 1u << track.color;
    // The path includes its exit: 3 cells and the exit make 4 and pass, 2 cells and the exit make
    // 3 and fail.
    if (std::ssize(track.path) <= kShortestPath) {
      return fmt::format("the path of colour {} has fewer than {} cells", track.color, kShortestPath);
    }
    const auto rides = [&](const Piece& piece) {
      return piece.kind == Mechanic::Passengers && piece.color == track.color;
    };
    if (std::ranges::count_if(puzzle.pieces, rides) > kCarriages) {
      return fmt::format("colour {} has more than {} passengers", track.color, kCarriages);
    }
  }
  if (CountOf(puzzle.Exits()) != std::ssize(puzzle.tracks)) return "two ribbons share an exit";
  if (puzzle.Crossings() & puzzle.Starts()) return "a crossing lies on a start cell";
  for (std::size_t index = 0; index < puzzle.pieces.size(); ++index) {
    const Piece& piece = puzzle.pieces[index];
    if (piece.color && !Has(colors, piece.color)) return fmt::format("no ribbon has colour {}", piece.color);
    // Compares only with the pieces before this one, so each pair is tested once.
    if (!HasRoom(puzzle, index, piece)) {
      return fmt::format("{}: the one at {} has no room", NameOf(piece.kind), Describe(piece.cell));
    }
  }
  return FindLaneFlaw(puzzle);
}

bool HasRoom(const Puzzle& puzzle, std::size_t placed, const Piece& piece) {
  Mask room = puzzle.blocks & ~puzzle.Crossings();
  if (!IsOnEdge(piece) && piece.kind != Mechanic::Swivels) room &= ~puzzle.Starts();
  const auto collides = [&](const Piece& other) { return Collide(piece, other); };
  return !(Footprint(piece) & ~room) && std::ranges::none_of(std::span(puzzle.pieces).first(placed), collides);
}

std::optional<std::size_t> FindIdlePiece(const Puzzle& puzzle, std::int64_t solutions) {
  const MechanicSet obstacles{Mechanic::Walls, Mechanic::ColoredWalls, Mechanic::ColoredBlocks, Mechanic::Doors,
                              Mechanic::Swivels};
  for (std::size_t index = 0; index < puzzle.pieces.size(); ++index) {
    if (!obstacles.Has(puzzle.pieces[index].kind)) continue;
    // One above the old count is enough to show that the piece matters. With 1 solution before,
    // the count stops at 2; if it ends at 1, the piece decides nothing.
    if (CountSolutions(Rules(puzzle.Without(index)), solutions + 1) <= solutions) return index;
  }
  return std::nullopt;
}

}  // namespace tavrin::levels
