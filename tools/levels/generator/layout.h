#pragma once

#include <optional>

#include "levels/model/dice.h"
#include "levels/model/puzzle.h"

namespace tavrin::levels {

struct LayoutOptions {
  int ribbons = 1;
  int crossings = 0;
  /// Pairs of connected dots. Each leaves one block off the paths.
  int dotPairs = 0;
};

/// Lays random paths of about equal length over the blocks: the answer that a puzzle is then built round. Gives nothing
/// if a few tries find none, as on outlines that have none.
std::optional<Puzzle> LayTracks(Mask blocks, LayoutOptions options, Dice& dice);

}  // namespace tavrin::levels
