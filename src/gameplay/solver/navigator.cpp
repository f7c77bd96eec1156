#include "gameplay/solver/navigator.h"

#include <algorithm>

#include "gameplay/solver/ribbon_path_finder.h"

namespace tavrin::solver {

void Navigator::Init(ILevelSave& levelSave) {
  ResetObject();
  for (const auto& ribbon : levelSave.Tavrin()) {
    RibbonData& data = ribbonData.emplace_back();
    data.index = ribbonData.size() - 1;
    data.color = ribbon.color;
    data.start = graph.Find(ribbon.points.front());
    data.openSteps = obstacles.OpenSteps(graph, ribbon.color);
    for (const auto& dot : levelSave.ColoredDots()) {
      if (dot.color == ribbon.color) data.requiredPoints |= graph.BitOf(dot.gridPosition);
    }
    const Vector2Int entry = ToVectorInt(ribbon.startDirection);
    data.firstStep = static_cast<std::size_t>(std::ranges::find(Neighbours, -entry) - Neighbours.begin());
    graph.AddVisited(*data.start, entry);
  }
  settled = graph.Taken();
  // A swivel turns, a lock opens and a leaf in a crossing stops whoever comes after.
  gates = obstacles.SwivelSquares();
  const std::vector<CellSet> more = graph.Gates();
  gates.insert(gates.end(), more.begin(), more.end());
  // A bit for each; the last stands for all that do not fit, which only means fewer orders ruled out.
  for (constexpr std::size_t kMostGates = 64; gates.size() > kMostGates; gates.pop_back()) {
    gates[kMostGates - 1] |= gates.back();
  }
}

void Navigator::ResetObject() {
  ribbonData.clear();
  incompleteTavrin.clear();
  gates.clear();
  settled = {};
}

bool Navigator::IsRibbonComplete(RibbonColor color, std::span<const Vector2Int> points) const {
  const RibbonData* data = Find(color);
  CellSet missing = data ? data->requiredPoints : 0;
  for (const Vector2Int& point : points) missing &= ~graph.BitOf(point);
  return missing == 0;
}

bool Navigator::SearchPath(RibbonColor color, std::span<const Vector2Int> points) {
  incompleteTavrin.clear();
  for (RibbonData& data : ribbonData) {
    if (!data.completed && data.color != color) incompleteTavrin.push_back(&data);
  }
  UpdateNodes(points);
  if (incompleteTavrin.empty()) return graph.IsCovered();

  const Occupancy judged = graph.Taken();
  pruner.SearchStarted(obstacles);
  const RibbonPathFinder::Order order{.any = !gates.empty() && ribbonData.size() <= kMostRibbons, .gates = gates};
  Pruner* const used = pruning ? &pruner : nullptr;
  // When the order may matter, the search of every order is long. A quick one in a single order first proves most
  // levels that cannot be finished to be so by the rules that no order changes.
  // Before that, the rules that know the swivels, locks and leaves may settle it where the ribbons stand.
  if (order.any && used) {
    const Pruner::Position start{judged, obstacles.LiveSwivelState(graph), incompleteTavrin.front()->start->bit,
                                 RibbonPathFinder::Remaining(incompleteTavrin), incompleteTavrin.front()->index};
    if (pruner.IsHopeless(start, incompleteTavrin, obstacles.StuckSwivelSteps(graph)) ||
        !RibbonPathFinder::SearchInAnyOrder(graph, obstacles, used, {.relaxed = true}, incompleteTavrin)) {
      return false;
    }
  }
  graph.Taken() = judged;
  if (!RibbonPathFinder::SearchInAnyOrder(graph, obstacles, used, order, incompleteTavrin)) return false;

  settled = judged;
  for (RibbonData& data : ribbonData) {
    if (data.color != color) continue;
    data.completed = true;
    data.path.clear();
  }
  return true;
}

const RibbonData* Navigator::Find(RibbonColor color) const {
  const auto found = std::ranges::find(ribbonData, color, &RibbonData::color);
  return found == ribbonData.end() ? nullptr : &*found;
}

void Navigator::UpdateNodes(std::span<const Vector2Int> points) {
  graph.Taken() = settled;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Node* from = graph.Find(points[i - 1]);
    const Node* to = graph.Find(points[i]);
    const auto direction =
        static_cast<std::size_t>(std::ranges::find(Neighbours, points[i] - points[i - 1]) - Neighbours.begin());
    if (from && to && direction < Neighbours.size()) {
      graph.Step(*from, *to, direction);
    } else if (to) {
      graph.AddVisited(*to, points[i] - points[i - 1]);
    }
  }
}

}  // namespace tavrin::solver
