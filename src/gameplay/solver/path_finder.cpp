/*
 * Passes the level to the graph, the obstacles and the navigator, and puts each question about a
 * ribbon to them.
 */
#include "gameplay/solver/path_finder.h"

namespace tavrin::solver {

void PathFinder::Init(ILevelSave& levelSave) {
  graph.Init(levelSave);
  // Needs the graph filled, and the navigator then needs both.
  obstacles.Init(graph, levelSave);
  navigator.Init(levelSave);
}

void PathFinder::ResetObject() {
  graph.ResetObject();
  obstacles.ResetObject();
  navigator.ResetObject();
}

bool PathFinder::Search(RibbonColor color, std::span<const Vector2Int> points, std::span<const Orientation> swivels) {
  // A missed dot rules the ribbon out before any search.
  if (!navigator.IsRibbonComplete(color, points)) return false;
  obstacles.SearchStarted(swivels);
  return navigator.SearchPath(color, points);
}

std::vector<Vector2Int> PathFinder::Path(RibbonColor color) const {
  const RibbonData* data = navigator.Find(color);
  return data ? data->path : std::vector<Vector2Int>();
}

}  // namespace tavrin::solver
