/*
 * Gives puzzles that differ only by a turn or a reflection the same list of numbers, so that
 * comparing lists finds duplicates. A describer states the puzzle as facts under one symmetry, and
 * Least runs it for all eight and keeps the smallest list. CanonOf describes what the player is
 * given, CanonOfAnswer only the paths.
 */
#include "levels/model/canon.h"

#include <algorithm>
#include <array>

namespace tavrin::levels {
namespace {

/// One of the eight symmetries of a rectangle's outline. It gives each cell a number in reading order.
struct Symmetry {
  BoardSize size;
  int index;

  bool Transposes() const { return index & 4; }

  // Bits 1 and 2 mirror, and bit 4 swaps the axes. On a board of 5 columns, the cell at x 1, y 0
  // is 18 under index 0, 20 under index 1 and 33 under index 4. Factor 16 keeps the numbers
  // distinct while both coordinates stay below 16.
  int operator()(Cell cell) const {
    const int x = 1 + (index & 1 ? size.columns - 1 - XOf(cell) : XOf(cell));
    const int y = 1 + (index & 2 ? size.rows - 1 - YOf(cell) : YOf(cell));
    return Transposes() ? x * 16 + y : y * 16 + x;
  }
};

template <class Describe>
Canon Least(const Puzzle& puzzle, Describe describe) {
  Canon least;
  for (int index = 0; index < 8; ++index) {
    std::vector<std::vector<int>> facts = describe(Symmetry{puzzle.Size(), index});
    // Makes the order in which tracks and pieces are stored irrelevant.
    std::ranges::sort(facts);
    Canon canon;
    for (const std::vector<int>& fact : facts) {
      canon.insert(canon.end(), fact.begin(), fact.end());
      // Marks where a fact ends, so that {1, 2}, {3} differs from {1}, {2, 3}.
      canon.push_back(-1);
    }
    if (least.empty() || canon < least) least = std::move(canon);
  }
  return least;
}

// Starts after the mechanics, whose numbers open the facts about pieces.
enum Fact { kBlock = kMechanicNames.size(), kStart, kExit };

std::vector<int> Describe(const Piece& piece, const Symmetry& at, int color) {
  const int kind = static_cast<int>(piece.kind);
  if (piece.kind == Mechanic::Swivels) {
    // A reflection moves another cell of the square into the leading corner, so the smallest
    // number stands for the square. Swapping the axes also turns vertical into horizontal.
    int corner = at(piece.cell);
    for (Cell cell : Each{SwivelSquare(piece.cell)}) corner = std::min(corner, at(cell));
    return {kind, corner, piece.vertical != at.Transposes()};
  }
  // Keeps the two cells in order, unlike the pairs below, whose ends may trade places.
  if (piece.kind == Mechanic::Plates) return {kind, at(piece.cell), at(piece.other)};
  const int other = at(piece.other ? piece.other : piece.cell);
  return {kind, std::min(at(piece.cell), other), std::max(at(piece.cell), other), color};
}

}  // namespace

Canon CanonOf(const Puzzle& puzzle) {
  return Least(puzzle, [&](const Symmetry& at) {
    std::vector<std::vector<int>> facts;
    // A colour goes by where its ribbon starts.
    std::array<int, kMaxRibbons + 1> colors{};
    // Must run before the pieces are described, since they look up their colours here. A colour
    // without a track stays 0, which no cell on the board has as its number.
    for (const Track& track : puzzle.tracks) {
      const Cell start = track.path.front();
      colors[track.color] = at(start);
      facts.push_back({kStart, at(start), at(Next(start, track.entry))});
      facts.push_back({kExit, at(track.path.back())});
    }
    const Mask crossings = puzzle.Crossings();
    for (Cell cell : Each{puzzle.blocks}) facts.push_back({kBlock, at(cell), Has(crossings, cell)});
    for (const Piece& piece : puzzle.pieces) facts.push_back(Describe(piece, at, colors[piece.color]));
    return facts;
  });
}

Canon CanonOfAnswer(const Puzzle& puzzle) {
  return Least(puzzle, [&](const Symmetry& at) {
    std::vector<std::vector<int>> facts;
    for (const Track& track : puzzle.tracks) {
      std::vector<int>& fact = facts.emplace_back();
      // Cells stay in path order, so the same path walked backwards counts as another answer.
      for (Cell cell : track.path) fact.push_back(at(cell));
    }
    return facts;
  });
}

}  // namespace tavrin::levels
