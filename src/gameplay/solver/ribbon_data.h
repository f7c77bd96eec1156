#pragma once

#include <vector>

#include "gameplay/solver/obstacles.h"

namespace tavrin::solver {

/// A level has no more, since no two have one colour.
inline constexpr std::size_t kMostRibbons = 4;

/// What the search knows of one ribbon of the level.
struct RibbonData {
  /// Its place in the level record.
  std::size_t index = 0;
  RibbonColor color{};
  /// A crossing, if one lies there.
  const Node* start = nullptr;
  /// Where it leaves a start on a crossing: straight on from the side that it comes in by.
  std::size_t firstStep = 0;
  /// The coloured dots of its colour.
  CellSet requiredPoints = 0;
  Obstacles::Steps openSteps{};
  bool completed = false;
  /// Its route in the last search that succeeded, from its start to an exit; empty if that search did not route it.
  std::vector<Vector2Int> path;
};

}  // namespace tavrin::solver
