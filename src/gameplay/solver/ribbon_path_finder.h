#pragma once

#include <span>

#include "gameplay/solver/pruner.h"

namespace tavrin::solver {

/// The depth-first search for one unfinished ribbon's route. On reaching an exit it hands over to a finder for the next
/// ribbon, and looks for another route if that one fails.
class RibbonPathFinder final {
 public:
  /// `ribbons` are its own and those after it. Without a pruner the search tries everything.
  RibbonPathFinder(Graph& graph, Obstacles& obstacles, Pruner* pruner, std::span<RibbonData* const> ribbons)
      : graph(graph), obstacles(obstacles), pruner(pruner), ribbons(ribbons) {}

  /// The ribbons' start cells must be taken already. Only a success writes their paths, and leaves them on the graph.
  bool Search();

 private:
  bool DFSSearch(const Node& node);
  bool TryStep(const Node& node, std::size_t direction);
  bool CheckNextRibbon();

  Graph& graph;
  Obstacles& obstacles;
  Pruner* pruner;
  std::span<RibbonData* const> ribbons;
};

}  // namespace tavrin::solver
