#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "levels/generator/layout.h"
#include "levels/generator/outline.h"
#include "levels/model/rules.h"

namespace tavrin::levels {

/// "21" is the cell (2, 1).
inline Cell At(std::string_view digits) { return CellAt(digits[0] - '0', digits[1] - '0'); }

/// A ribbon that comes from below, along cells such as "00 01 11".
inline Track Along(int color, const std::string& cells, Side exit = kUp) {
  Track track{color, kDown};
  std::istringstream words(cells);
  for (std::string word; words >> word;) track.path.push_back(At(word));
  track.path.push_back(Next(track.path.back(), exit));
  return track;
}

/// The blocks are the cells of the paths, and `more`.
inline Puzzle Board(std::vector<Track> tracks, std::vector<Piece> pieces = {}, Mask more = 0) {
  Puzzle puzzle{more, std::move(tracks), std::move(pieces)};
  for (const Track& track : puzzle.tracks) puzzle.blocks |= CellsOf(track.path) & ~Bit(track.path.back());
  return puzzle;
}

inline Piece Between(Mechanic kind, std::string_view a, std::string_view b, int color = 0) {
  return {kind, At(a), At(b), color};
}
inline Piece On(Mechanic kind, std::string_view cell, int color) { return {kind, At(cell), 0, color}; }
inline Piece Swivel(std::string_view cell, bool vertical) { return {Mechanic::Swivels, At(cell), 0, 0, vertical}; }
inline Piece Plate(std::string_view cell, const Track& locked) {
  return {Mechanic::Plates, At(cell), locked.path.back()};
}

/// An open 3x3 board from corner to corner: this path along the rows, and one up and down the columns.
inline Track Snake() { return Along(1, "00 10 20 21 11 01 02 12 22"); }
/// Two ribbons up the sides of a 3x2 board; either can take the middle column.
inline std::vector<Track> Neighbours() { return {Along(1, "00 10 11 01"), Along(2, "20 21")}; }

struct JumbleOptions {
  BoardSize size{4, 4};
  int fewestRibbons = 1;
  int mostRibbons = 3;
  int fewestPieces = 1;
  int mostPieces = 3;
};

/// A random board with pieces of every kind thrown on it, wherever they fall.
inline Puzzle Jumble(Dice& dice, JumbleOptions options = {}) {
  using enum Mechanic;
  std::optional<Puzzle> laid;
  while (!laid) {
    const Mask blocks = DrawOutline(options.size, dice.Percent(20), dice);
    laid = LayTracks(blocks, {dice.Between(options.fewestRibbons, options.mostRibbons), dice.Below(2), dice.Below(2)},
                     dice);
  }
  Puzzle puzzle = *laid;
  for (int count = dice.Between(options.fewestPieces, options.mostPieces); count > 0; --count) {
    const Mechanic kind = dice.Pick(std::array{Passengers, Walls, ColoredBlocks, ColoredWalls, Plates, Swivels, Doors});
    const Cell cell = dice.PickCell(puzzle.blocks & ~puzzle.Starts());
    const Cell next = dice.PickCell(Around(Bit(cell)) & (puzzle.blocks | puzzle.Exits()));
    const Track track = dice.Pick(puzzle.tracks);
    if (kind == Walls || kind == Doors) puzzle.pieces.push_back({kind, cell, next});
    if (kind == ColoredWalls) puzzle.pieces.push_back({kind, cell, next, track.color});
    if (kind == Plates) puzzle.pieces.push_back({kind, cell, track.path.back()});
    if (kind == ColoredBlocks) puzzle.pieces.push_back({kind, cell, 0, track.color});
    if (kind == Passengers && !Has(Rules(puzzle).dots, cell)) puzzle.pieces.push_back({kind, cell, 0, track.color});
    if (kind == Swivels && !(SwivelSquare(cell) & ~puzzle.blocks) && !Has(Rules(puzzle).swivels, cell)) {
      puzzle.pieces.push_back({kind, cell, 0, 0, dice.Percent(50)});
    }
  }
  std::ranges::sort(puzzle.pieces);
  puzzle.pieces.erase(std::ranges::unique(puzzle.pieces).begin(), puzzle.pieces.end());
  return puzzle;
}

}  // namespace tavrin::levels
