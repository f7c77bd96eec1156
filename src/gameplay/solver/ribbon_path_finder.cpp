#include "gameplay/solver/ribbon_path_finder.h"

#include <algorithm>

namespace tavrin::solver {

bool RibbonPathFinder::Search() {
  RibbonData& ribbon = *ribbons.front();
  if (!DFSSearch(*ribbon.start)) return false;
  // The path was written on the way out of the recursion, from the exit back.
  ribbon.path.push_back(ribbon.start->position);
  std::ranges::reverse(ribbon.path);
  return true;
}

bool RibbonPathFinder::DFSSearch(const Node& node) {
  if (node.nodeType == NodeType::End) return CheckNextRibbon();

  const Pruner::Position position{graph.Taken(), obstacles.SwivelState(), node.bit, ribbons.size()};
  if (pruner && pruner->IsHopeless(position, ribbons)) return false;
  for (std::size_t direction = 0; direction < Neighbours.size(); ++direction) {
    if (TryStep(node, direction)) return true;
  }
  if (pruner) pruner->RememberFailure(position);
  return false;
}

bool RibbonPathFinder::TryStep(const Node& node, std::size_t direction) {
  RibbonData& ribbon = *ribbons.front();
  if ((ribbon.openSteps[direction] & node.bit) == 0) return false;
  const Vector2Int step = Neighbours[direction];
  const Node& next = *graph.Find(node.position + step);
  if (!graph.CheckVisited(next, step) || !obstacles.SwivelsAllow(node.position, next.position)) return false;

  const Occupancy before = graph.Taken();
  graph.AddVisited(next, step);
  obstacles.MovedForward(node.position, next.position);
  // A route goes straight over a crossing.
  if (next.nodeType == NodeType::DoubleDot ? TryStep(next, direction) : DFSSearch(next)) {
    ribbon.path.push_back(next.position);
    return true;
  }
  obstacles.MovedBackward(node.position, next.position);
  graph.Taken() = before;
  return false;
}

bool RibbonPathFinder::CheckNextRibbon() {
  RibbonData& ribbon = *ribbons.front();
  const Occupancy& taken = graph.Taken();
  if ((ribbon.requiredPoints & ~(taken.occupied | taken.doubleDotVisited[0] | taken.doubleDotVisited[1])) != 0) {
    return false;
  }
  const bool solved = ribbons.size() == 1 ? graph.Uncovered() == 0
                                          : RibbonPathFinder(graph, obstacles, pruner, ribbons.subspan(1)).Search();
  if (solved) ribbon.path.clear();
  return solved;
}

}  // namespace tavrin::solver
