#pragma once

#include "gameplay/solver/navigator.h"

namespace tavrin::solver {

/// Judges a ribbon that has reached an exit: can the level still be finished? It reads only the level record and what
/// it is handed, so it works without a board or a run.
class PathFinder final {
 public:
  PathFinder() = default;
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  /// Begins the level, or begins it again. The record must have passed its structural check.
  void Init(ILevelSave& levelSave);
  void ResetObject();

  /// `points` run from the ribbon's start cell to the exit; `swivels` are the board's swivel walls as they stand, in
  /// the order of the record. A ribbon that is accepted keeps its cells in every later search. Unfinished ribbons are
  /// routed from their starts, wherever they lie now.
  bool Search(RibbonColor color, std::span<const Vector2Int> points, std::span<const Orientation> swivels);

  /// The route that the last successful search found for that ribbon, exit included; empty if it routed none for it.
  std::vector<Vector2Int> Path(RibbonColor color) const;

  /// Off, the search gives the same answers far more slowly; tests and benchmarks compare the two.
  void SetPruning(bool value) { navigator.SetPruning(value); }

 private:
  Graph graph;
  Obstacles obstacles;
  Navigator navigator{graph, obstacles};
};

}  // namespace tavrin::solver
