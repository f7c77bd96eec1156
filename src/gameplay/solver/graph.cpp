#include "gameplay/solver/graph.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tavrin::solver {
namespace {

std::size_t AxisOf(Vector2Int step) { return step.x != 0 ? 0 : 1; }

/// Later entries replace earlier ones of the same cell.
std::vector<Node> ListNodes(ILevelSave& levelSave) {
  std::vector<Node> list;
  for (const auto& block : levelSave.Blocks()) {
    std::ptrdiff_t visits = 0;
    for (const auto& ribbon : levelSave.Tavrin()) visits += std::ranges::count(ribbon.points, block.gridPosition);
    list.push_back({block.gridPosition, visits > 1 ? NodeType::DoubleDot : NodeType::Normal});
  }
  for (const auto& ribbon : levelSave.Tavrin()) {
    list.push_back({ribbon.ExitCell(), NodeType::End});
    list.push_back({ribbon.points.front(), NodeType::Start});
  }
  return list;
}

}  // namespace

void GraphBuilder::Build(Graph& graph, ILevelSave& levelSave) {
  const std::vector<Node> list = ListNodes(levelSave);
  if (list.empty()) return;

  Vector2Int last = graph.origin = list.front().position;
  for (const Node& node : list) {
    graph.origin = glm::min(graph.origin, node.position);
    last = glm::max(last, node.position);
  }
  graph.size = last - graph.origin + 1;
  if (std::int64_t{graph.size.x} * graph.size.y >= std::ssize(graph.nodes)) {
    throw std::length_error("The level is too large for the solution finder");
  }

  const auto indexOf = [&graph](Vector2Int cell) {
    return static_cast<std::size_t>((cell.y - graph.origin.y) * graph.size.x + cell.x - graph.origin.x);
  };
  for (const Node& node : list) {
    graph.nodes[indexOf(node.position)] = {node.position, node.nodeType, CellSet{1} << indexOf(node.position)};
  }
  for (const Node& node : graph.nodes) {
    graph.all |= node.bit;
    graph.byType[static_cast<std::size_t>(node.nodeType)] |= node.bit;
  }
  for (const auto& pair : levelSave.ConnectedDots()) {
    if (!graph.Find(pair.dot1) || !graph.Find(pair.dot2)) continue;
    graph.nodes[indexOf(pair.dot1)].connected = graph.BitOf(pair.dot2);
    graph.nodes[indexOf(pair.dot2)].connected = graph.BitOf(pair.dot1);
  }
}

void Graph::Init(ILevelSave& levelSave) {
  ResetObject();
  GraphBuilder::Build(*this, levelSave);
}

const Node* Graph::Find(Vector2Int cell) const {
  const int x = cell.x - origin.x;
  const int y = cell.y - origin.y;
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return nullptr;
  const Node& node = NodeAt(y * size.x + x);
  return node.bit != 0 ? &node : nullptr;
}

CellSet Graph::BitOf(Vector2Int cell) const {
  const Node* node = Find(cell);
  return node ? node->bit : 0;
}

bool Graph::IsOccupied(Vector2Int cell) const {
  return (BitOf(cell) & (taken.occupied | taken.doubleDotVisited[0] | taken.doubleDotVisited[1])) != 0;
}

bool Graph::CheckVisited(const Node& node, Vector2Int enterDir) const {
  const bool crossing = node.nodeType == NodeType::DoubleDot;
  return (node.bit & (crossing ? taken.doubleDotVisited[AxisOf(enterDir)] : taken.occupied | taken.closed)) == 0;
}

void Graph::AddVisited(const Node& node, Vector2Int enterDir) {
  (node.nodeType == NodeType::DoubleDot ? taken.doubleDotVisited[AxisOf(enterDir)] : taken.occupied) |= node.bit;
  taken.closed |= node.connected;
}

}  // namespace tavrin::solver
