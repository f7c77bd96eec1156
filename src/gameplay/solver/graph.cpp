/*
 * Turns a level record into a grid of nodes with one bit for each cell, and keeps track of what
 * paths have taken on it. Build numbers the cells, then adds connected dots, doors and pressure
 * plates as sets of bits; after that, steps change the taken state alone. CheckVisited and CanStep
 * tell whether a move is allowed, and Step carries it out without asking either.
 */
#include "gameplay/solver/graph.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

#include "gameplay/blocks/mechanic_setups.h"

namespace tavrin::solver {
namespace {

std::size_t AxisOf(Vector2Int step) { return step.x != 0 ? 0 : 1; }
// Relies on the order of Neighbours: 0 and 1 are horizontal, 2 and 3 vertical.
std::size_t AxisOf(std::size_t direction) { return direction / 2; }

// The step must be one of Neighbours; any other gives 4, past the end of the direction arrays.
std::size_t DirectionOf(Vector2Int step) {
  return static_cast<std::size_t>(std::ranges::find(Neighbours, step) - Neighbours.begin());
}

/// Later entries replace earlier ones of the same cell. A start keeps its crossing, which other ribbons may pass.
std::vector<Node> ListNodes(ILevelSave& levelSave) {
  std::vector<Node> list;
  for (const auto& block : levelSave.Blocks()) {
    std::ptrdiff_t visits = 0;
    // Two passes by the same ribbon make a crossing just as passes by two ribbons do.
    for (const auto& ribbon : levelSave.Tavrin()) visits += std::ranges::count(ribbon.points, block.gridPosition);
    list.push_back({block.gridPosition, visits > 1 ? NodeType::DoubleDot : NodeType::Normal});
  }
  const auto isCrossing = [&](Vector2Int cell) {
    return std::ranges::any_of(
        list, [&](const Node& node) { return node.position == cell && node.nodeType == NodeType::DoubleDot; });
  };
  std::vector<Node> ends;
  for (const auto& ribbon : levelSave.Tavrin()) {
    const Vector2Int start = ribbon.points.front();
    ends.push_back({ribbon.ExitCell(), NodeType::End});
    ends.push_back({start, isCrossing(start) ? NodeType::DoubleDot : NodeType::Start});
  }
  list.insert(list.end(), ends.begin(), ends.end());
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
  // Bits are numbered over the whole rectangle, gaps included. 7 x 9 makes 63 and fits, while 8 x
  // 8 makes 64 and throws, before any node is written.
  if (std::int64_t{graph.size.x} * graph.size.y >= std::ssize(graph.nodes)) {
    throw std::length_error("The level is too large for the solution finder");
  }

  const auto indexOf = [&graph](Vector2Int cell) {
    // With origin (-1, -1) and a width of 7, cell (2, 1) is 2 * 7 + 3 = 17. Nothing is checked
    // here, so the cell must lie in the rectangle.
    return static_cast<std::size_t>((cell.y - graph.origin.y) * graph.size.x + cell.x - graph.origin.x);
  };
  for (const Node& node : list) {
    graph.nodes[indexOf(node.position)] = {node.position, node.nodeType, CellSet{1} << indexOf(node.position)};
  }
  // Runs after all replacements, so each cell counts under its final type alone. Unused slots have
  // bit 0 and add nothing.
  for (const Node& node : graph.nodes) {
    graph.all |= node.bit;
    graph.byType[static_cast<std::size_t>(node.nodeType)] |= node.bit;
  }
  for (const auto& pair : levelSave.ConnectedDots()) {
    if (!graph.Find(pair.dot1) || !graph.Find(pair.dot2)) continue;
    graph.nodes[indexOf(pair.dot1)].connected = graph.BitOf(pair.dot2);
    graph.nodes[indexOf(pair.dot2)].connected = graph.BitOf(pair.dot1);
  }
  // A door opens whichever way a ribbon steps through it.
  for (const auto& door : levelSave.Doors()) {
    const Node* inside = graph.Find(door.gridPosition);
    const Node* beyond = graph.Find(door.gridPosition + ToVectorInt(door.direction));
    if (!inside || !beyond) continue;
    const std::size_t outward = DirectionOf(ToVectorInt(door.direction));
    graph.doorSteps[outward] |= inside->bit;
    // Opposite directions differ in their last bit, so ^ 1 turns right, 0, into left, 1, and the
    // door is noted from both sides.
    graph.doorSteps[outward ^ 1] |= beyond->bit;
  }
  for (const auto& plate : levelSave.PressurePlates()) {
    const Vector2Int locked = PressurePlateSetup::FindRealExitPoint(levelSave, plate.targetExitPosition);
    if (!graph.Find(locked)) continue;
    graph.nodes[indexOf(locked)].plates |= graph.BitOf(plate.gridPosition);
    graph.locked |= graph.BitOf(locked);
  }
}

void Graph::Init(ILevelSave& levelSave) {
  // Build adds bits to the sets, so those of the last level must go first.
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

bool Graph::CheckVisited(const Node& node, Vector2Int enterDir) const {
  const bool crossing = node.nodeType == NodeType::DoubleDot;
  // A crossing passed horizontally still admits a vertical step, but no second horizontal one from
  // either side.
  return (node.bit & (taken.closed | (crossing ? taken.doubleDotVisited[AxisOf(enterDir)] : taken.occupied))) == 0;
}

// A connected dot, once covered, closes itself as well as its partner: on a crossing that keeps out the second way.
void Graph::AddVisited(const Node& node, Vector2Int enterDir) {
  (node.nodeType == NodeType::DoubleDot ? taken.doubleDotVisited[AxisOf(enterDir)] : taken.occupied) |= node.bit;
  if (node.connected != 0) taken.closed |= node.connected | node.bit;
}

bool Graph::CanStep(const Node& from, const Node& to, std::size_t direction) const {
  // A leaf stops a path from leaving a cell as well as from entering it, so both ends are tested.
  return ((from.bit | to.bit) & taken.leaves[AxisOf(direction)]) == 0 && (to.plates & ~Covered()) == 0;
}

// Entering a cell by a step to the right through a door marks it against vertical steps: the path
// can go straight on from there, but not turn up or down.
void Graph::Step(const Node& from, const Node& to, std::size_t direction) {
  AddVisited(to, Neighbours[direction]);
  // The leaf stands in the cell entered, across the way through the door.
  if ((doorSteps[direction] & from.bit) != 0) taken.leaves[AxisOf(direction) ^ 1] |= to.bit;
}

bool Graph::AnyLockShut() const {
  // Each round drops the lowest bit, so 10100 in binary visits cell 2, then cell 4.
  for (CellSet rest = locked & ~Covered(); rest != 0; rest &= rest - 1) {
    if ((NodeAt(std::countr_zero(rest)).plates & ~Covered()) != 0) return true;
  }
  return false;
}

std::vector<CellSet> Graph::Gates() const {
  std::vector<CellSet> gates;
  for (CellSet rest = locked; rest != 0; rest &= rest - 1) {
    const Node& node = NodeAt(std::countr_zero(rest));
    gates.push_back(node.bit | node.plates);
  }
  // Here rest & -rest keeps the lowest bit alone: 10100 gives 00100, a gate of one crossing.
  for (CellSet rest = DoorCrossings(); rest != 0; rest &= rest - 1) gates.push_back(rest & -rest);
  return gates;
}

CellSet Graph::DoorCrossings() const {
  return (doorSteps[0] | doorSteps[1] | doorSteps[2] | doorSteps[3]) & OfType(NodeType::DoubleDot);
}

bool Graph::DoorsMeetCrossings() const { return DoorCrossings() != 0; }

}  // namespace tavrin::solver
