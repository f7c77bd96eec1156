#pragma once

#include <vector>

#include "gameplay/solver/obstacles.h"

namespace tavrin::solver {

/// What the search knows of one ribbon of the level.
struct RibbonData {
  RibbonColor color{};
  const Node* start = nullptr;
  /// The coloured dots of its colour.
  CellSet requiredPoints = 0;
  Obstacles::Steps openSteps{};
  bool completed = false;
  /// Its route in the last search that succeeded, from its start to an exit; empty if that search did not route it.
  std::vector<Vector2Int> path;
};

}  // namespace tavrin::solver
