#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game/level_identity.h"
#include "levels/generator/recipe.h"

namespace tavrin::levels {

/// A normal pack with the levels that it plays, in their order.
struct PlayedPack {
  int index;
  PackDifficulty difficulty;
  std::vector<RatedPuzzle> levels;
};

/// An SVG picture of every level of these packs, with its stored paths and its difficulty.
std::string DrawContactSheet(std::span<const PlayedPack> packs);

/// An SVG chart with a bar for each pack's mean difficulty and a dot for each of its levels.
std::string DrawDifficultyChart(std::span<const PlayedPack> packs);

}  // namespace tavrin::levels
