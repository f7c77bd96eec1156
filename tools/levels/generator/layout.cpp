#include "levels/generator/layout.h"

#include <algorithm>

#include "levels/model/search.h"

namespace tavrin::levels {
namespace {

constexpr int kTries = 40;
constexpr int kSearchSteps = 3000;

/// The window is tall, so most trains come from below and leave at the top, where their lanes can be seen.
constexpr std::array kEntrySides{kDown, kDown, kDown, kDown, kDown, kDown, kUp, kUp, kLeft, kRight};
constexpr std::array kExitSides{kUp, kUp, kUp, kUp, kUp, kUp, kDown, kDown, kLeft, kRight};

constexpr Mask kEvenCells = 0x5555555555555555;

/// The outermost blocks on one side. A lane from one of them passes no other block.
Mask Rim(Mask blocks, Side side) {
  const auto [columns, rows] = SizeOf(blocks);
  return blocks & (IsSideways(side) ? Rectangle(side == kRight ? columns - 1 : 0, 0, 1, rows)
                                    : Rectangle(0, side == kUp ? rows - 1 : 0, columns, 1));
}

/// The light cells less the dark ones, as on a chessboard.
int Imbalance(Mask cells) { return CountOf(cells & kEvenCells) - CountOf(cells & ~kEvenCells); }

/// Takes `count` cells of `among` out of `free`; nothing if there are too few.
std::optional<Mask> Take(int count, Mask among, Mask& free, Dice& dice) {
  Mask taken = 0;
  for (; count > 0; --count) {
    if (!(among & free)) return std::nullopt;
    taken |= Bit(dice.PickCell(among & free));
    free &= ~taken;
  }
  return taken;
}

/// Gives each skipped block a partner on a path, not next to it.
bool PairDots(Puzzle& puzzle, Mask skipped, Dice& dice) {
  Mask free = puzzle.blocks & ~puzzle.Starts() & ~puzzle.Crossings();
  puzzle.blocks |= skipped;
  for (Cell cell : Each{skipped}) {
    const std::optional<Mask> partner = Take(1, ~Around(Bit(cell)), free, dice);
    if (!partner) return false;
    const Cell other = FirstOf(*partner);
    // In cell order, so that the record does not tell which of the two is on the path.
    puzzle.pieces.push_back({Mechanic::ConnectedDots, std::min(cell, other), std::max(cell, other)});
  }
  return true;
}

/// Every ribbon winds, and runs beside another for a while: no board is two puzzles that have nothing to do with each
/// other.
bool IsLively(const Puzzle& puzzle) {
  return std::ranges::all_of(puzzle.tracks, [&](const Track& track) {
    const Path& path = track.path;
    int turns = 0;
    for (std::size_t i = 2; i < path.size(); ++i) turns += path[i] - path[i - 1] != path[i - 1] - path[i - 2];
    const Mask own = CellsOf(path) & puzzle.blocks;
    return turns >= 2 && (own == puzzle.blocks || CountOf(own & Around(puzzle.blocks & ~own)) >= 3);
  });
}

std::optional<Puzzle> TryLayout(Mask blocks, LayoutOptions options, Dice& dice) {
  std::array colors{1, 2, 3, 4};
  dice.Shuffle(colors);
  Puzzle puzzle;
  Mask free = blocks;
  for (int ribbon = 0; ribbon < options.ribbons; ++ribbon) {
    const Side entry = dice.Pick(kEntrySides);
    const Side exit = dice.Pick(kExitSides);
    const std::optional<Mask> first = Take(1, Rim(blocks, entry), free, dice);
    const std::optional<Mask> last = Take(1, Rim(blocks, exit), free, dice);
    if (!first || !last) return std::nullopt;
    puzzle.tracks.push_back({colors[ribbon], entry, {FirstOf(*first), Next(FirstOf(*last), exit)}});
  }
  const Mask ends = blocks & ~free;
  const std::optional<Mask> skipped = Take(options.dotPairs, blocks, free, dice);
  if (!skipped) return std::nullopt;
  puzzle.blocks = blocks & ~*skipped;
  const std::optional<Mask> crossings = Take(options.crossings, ~Around(~puzzle.blocks), free, dice);
  // Paths take light and dark cells in turn, so their ends must make up for what either kind has too many.
  if (!crossings || 2 * (Imbalance(puzzle.blocks) + Imbalance(*crossings)) != Imbalance(ends)) return std::nullopt;

  Rules rules(puzzle);
  rules.crossings = *crossings;
  const int share = (CountOf(puzzle.blocks) + options.crossings) / options.ribbons;
  bool found = false;
  const auto keep = [&](const Solution& cover) {
    for (int ribbon = 0; ribbon < options.ribbons; ++ribbon) puzzle.tracks[ribbon].path = cover[ribbon];
    found = puzzle.Crossings() == *crossings && IsLively(puzzle);
    return !found;
  };
  ForEachCover(rules, keep,
               {.dice = &dice, .steps = kSearchSteps, .shortest = std::max(4, share * 3 / 5), .longest = share * 2});
  if (!found || !PairDots(puzzle, *skipped, dice)) return std::nullopt;
  return puzzle;
}

}  // namespace

std::optional<Puzzle> LayTracks(Mask blocks, LayoutOptions options, Dice& dice) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (std::optional<Puzzle> puzzle = TryLayout(blocks, options, dice)) return puzzle;
  }
  return std::nullopt;
}

}  // namespace tavrin::levels
