#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/game/pack_times.h"
#include "levels/generator/plan.h"

namespace tavrin::levels {

/// The seconds that a player who knows the rules should need at most: to look, to drag, and to guess.
int SecondsFor(const RatedPuzzle& level);

/// A limit for each ten packs and each pack difficulty that the slowest level among them fits in, and twice that in the
/// first twenty packs. The default limits are for the infinite packs.
LevelPackDifficultyTime TimeLimitsFor(std::span<const Shelf> shelves);

/// A line for each pack whose limit in `written` is not the one that its levels call for, and for each difficulty of
/// the infinite packs whose default limit is not.
std::vector<std::string> FindTimeLimitFlaws(const LevelPackDifficultyTime& written, std::span<const Shelf> shelves);

}  // namespace tavrin::levels
