#pragma once

#include <optional>
#include <string>

#include "state/levels/level.h"

namespace tavrin {

/// What the board's fixed capacities allow. The largest board may stand or lie.
inline constexpr int kShorterSide = 5;
inline constexpr int kLongestSide = 7;
inline constexpr int kMostPathPoints = 49;
inline constexpr int kMostPassengersOfAColor = 4;

/// The first reason why no board can be built from the record, naming the entry; nothing if it is sound. Whether the
/// level can be solved is not asked.
std::optional<std::string> FindStructuralFault(ILevelSave& level);

}  // namespace tavrin
