#pragma once

#include <span>
#include <vector>

#include "gameplay/solver/pruner.h"

namespace tavrin::solver {

/// The search state of one level: its ribbons in the order of the record, and the cells of those that were accepted.
class Navigator final {
 public:
  Navigator(Graph& graph, Obstacles& obstacles) : graph(graph), obstacles(obstacles), pruner(graph) {}

  /// The graph and the obstacles must hold that level already.
  void Init(ILevelSave& levelSave);
  void ResetObject();

  /// Whether `points` pass every coloured dot of that ribbon's colour.
  bool IsRibbonComplete(RibbonColor color, std::span<const Vector2Int> points) const;
  /// Whether the unfinished ribbons can cover what `points` and the accepted ribbons leave. If so, this one is
  /// accepted.
  bool SearchPath(RibbonColor color, std::span<const Vector2Int> points);

  /// Null if the level has no such ribbon.
  const RibbonData* Find(RibbonColor color) const;
  void SetPruning(bool value) { pruning = value; }

 private:
  void UpdateNodes(std::span<const Vector2Int> points);

  Graph& graph;
  Obstacles& obstacles;
  Pruner pruner;
  std::vector<RibbonData> ribbonData;
  std::vector<RibbonData*> incompleteTavrin;
  /// Every start cell, since a ribbon never leaves its own, and the cells of the accepted ribbons.
  Occupancy settled;
  /// The places by which a ribbon may open or shut the way for another that comes later, so that the search must try
  /// other orders of the ribbons.
  std::vector<CellSet> gates;
  bool pruning = true;
};

}  // namespace tavrin::solver
