#include "gameplay/solver/ribbon_path_finder.h"

#include <algorithm>
#include <bit>

namespace tavrin::solver {

bool RibbonPathFinder::Search() {
  RibbonData& ribbon = *ribbons.front();
  before = graph.Taken();
  const Node& start = *ribbon.start;
  if (start.nodeType == NodeType::DoubleDot ? !TryStep(start, ribbon.firstStep) : !DFSSearch(start)) return false;
  if (order.relaxed) return true;
  // The path was written on the way out of the recursion, from the exit back.
  ribbon.path.push_back(ribbon.start->position);
  std::ranges::reverse(ribbon.path);
  return true;
}

bool RibbonPathFinder::DFSSearch(const Node& node, bool plain) {
  if (node.nodeType == NodeType::End) return CheckNextRibbon();

  const Pruner::Position position{graph.Taken(),      obstacles.LiveSwivelState(graph), node.bit,
                                  Remaining(ribbons), ribbons.front()->index,           order.relaxed};
  // Every step but the one that the ribbon is bound to, if any, would leave a cell that cannot be covered.
  std::size_t next = Neighbours.size();
  if (pruner &&
      pruner->IsHopeless(position, ribbons, order.relaxed ? Obstacles::Steps{} : obstacles.StuckSwivelSteps(graph),
                         &next, plain)) {
    return false;
  }
  if (next < Neighbours.size()) {
    if (TryStep(node, next)) return true;
  } else {
    for (std::size_t direction = 0; direction < Neighbours.size(); ++direction) {
      if (TryStep(node, direction)) return true;
    }
  }
  if (pruner) pruner->RememberFailure(position);
  return false;
}

bool RibbonPathFinder::TryStep(const Node& node, std::size_t direction) {
  RibbonData& ribbon = *ribbons.front();
  if ((ribbon.openSteps[direction] & node.bit) == 0) return false;
  const Vector2Int step = Neighbours[direction];
  const Node& next = graph.NodeAt(std::countr_zero(graph.Shift(node.bit, direction)));
  if (!graph.CheckVisited(next, step) ||
      (!order.relaxed && (!graph.CanStep(node, next, direction) || !obstacles.SwivelsAllow(graph, node, direction)))) {
    return false;
  }

  const Occupancy before = graph.Taken();
  const std::uint64_t swivelsBefore = obstacles.SwivelState();
  graph.Step(node, next, direction);
  if (!order.relaxed) obstacles.Step(node, direction);
  // A route goes straight over a crossing.
  const bool plain = node.nodeType != NodeType::DoubleDot && next.connected == 0;
  if (next.nodeType == NodeType::DoubleDot ? TryStep(next, direction) : DFSSearch(next, plain)) {
    if (!order.relaxed) ribbon.path.push_back(next.position);
    return true;
  }
  obstacles.SetSwivelState(swivelsBefore);
  graph.Taken() = before;
  return false;
}

bool RibbonPathFinder::CheckNextRibbon() {
  RibbonData& ribbon = *ribbons.front();
  const Occupancy& taken = graph.Taken();
  if ((ribbon.requiredPoints & ~(taken.occupied | taken.doubleDotVisited[0] | taken.doubleDotVisited[1])) != 0) {
    return false;
  }
  Order next = order;
  if (pruner && order.asleep != 0) {
    // A route that touches none of the gates that those since it fell asleep have touched could have come first there,
    // where an earlier branch tried it.
    const std::uint64_t touched = GatesTouched();
    if ((order.asleep >> ribbon.index & 1) != 0 && (touched & order.touchedSince[ribbon.index]) == 0) return false;
    for (std::uint64_t& since : next.touchedSince) since |= touched;
  }
  const bool solved =
      ribbons.size() == 1 ? graph.IsCovered() : SearchInAnyOrder(graph, obstacles, pruner, next, ribbons.subspan(1));
  if (solved && !order.relaxed) ribbon.path.clear();
  return solved;
}

bool RibbonPathFinder::SearchInAnyOrder(Graph& graph, Obstacles& obstacles, Pruner* pruner, Order order,
                                        std::span<RibbonData*> ribbons) {
  // Every order is tried from here, so whichever ribbon came before, the same ribbons left on the same board fail
  // alike.
  const Pruner::Position position{graph.Taken(), obstacles.LiveSwivelState(graph), 0, Remaining(ribbons), kMostRibbons,
                                  order.relaxed};
  if (pruner && pruner->IsKnownFailure(position)) return false;
  // The order of those after the first is the next finder's to change. It matters no more once no lock is left
  // shut, no swivel can turn and no leaf can stop a ribbon in a crossing.
  const bool orderMatters =
      order.any && (graph.AnyLockShut() || obstacles.AnySwivelCanTurn(graph) || graph.DoorsMeetCrossings());
  if (!orderMatters) order.asleep = 0;
  for (std::size_t first = 0; first < (orderMatters ? ribbons.size() : 1); ++first) {
    const std::size_t index = ribbons[first]->index;
    // Whatever route it took, nothing since it fell asleep would keep it from coming first there.
    if (pruner && (order.asleep >> index & 1) != 0 && order.touchedSince[index] == 0) continue;
    std::swap(ribbons[0], ribbons[first]);
    const bool solved = RibbonPathFinder(graph, obstacles, pruner, order, ribbons).Search();
    std::swap(ribbons[0], ribbons[first]);
    if (solved) return true;
    order.asleep |= std::uint64_t{1} << index;
    order.touchedSince[index] = 0;
  }
  if (pruner) pruner->RememberFailure(position);
  return false;
}

std::uint64_t RibbonPathFinder::GatesTouched() const {
  // A crossing that another ribbon has passed is still this one's when it passes it the other way.
  const Occupancy& now = graph.Taken();
  const CellSet cells = (now.occupied & ~before.occupied) | (now.closed & ~before.closed) |
                        (now.doubleDotVisited[0] & ~before.doubleDotVisited[0]) |
                        (now.doubleDotVisited[1] & ~before.doubleDotVisited[1]);
  std::uint64_t touched = 0;
  for (std::size_t gate = 0; gate < order.gates.size(); ++gate) {
    if ((order.gates[gate] & cells) != 0) touched |= std::uint64_t{1} << gate;
  }
  return touched;
}

std::uint64_t RibbonPathFinder::Remaining(std::span<RibbonData* const> ribbons) {
  std::uint64_t remaining = 0;
  for (const RibbonData* ribbon : ribbons) remaining |= std::uint64_t{1} << ribbon->index;
  return remaining;
}

}  // namespace tavrin::solver
