#include "gameplay/solver/navigator.h"

#include <algorithm>

#include "gameplay/solver/ribbon_path_finder.h"

namespace tavrin::solver {

void Navigator::Init(ILevelSave& levelSave) {
  ResetObject();
  for (const auto& ribbon : levelSave.Tavrin()) {
    RibbonData& data = ribbonData.emplace_back();
    data.color = ribbon.color;
    data.start = graph.Find(ribbon.points.front());
    data.openSteps = obstacles.OpenSteps(graph, ribbon.color);
    for (const auto& dot : levelSave.ColoredDots()) {
      if (dot.color == ribbon.color) data.requiredPoints |= graph.BitOf(dot.gridPosition);
    }
    graph.AddVisited(*data.start, {});
  }
  settled = graph.Taken();
}

void Navigator::ResetObject() {
  ribbonData.clear();
  incompleteTavrin.clear();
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
  if (incompleteTavrin.empty()) return graph.Uncovered() == 0;

  const Occupancy judged = graph.Taken();
  pruner.SearchStarted();
  if (!RibbonPathFinder(graph, obstacles, pruning ? &pruner : nullptr, incompleteTavrin).Search()) return false;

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
    if (const Node* node = graph.Find(points[i])) graph.AddVisited(*node, points[i] - points[i - 1]);
  }
}

}  // namespace tavrin::solver
