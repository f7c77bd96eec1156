#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/grid/orientation.h"
#include "engine/math/vector.h"
#include "state/levels/level.h"

namespace tavrin::solver {

/// A set of a graph's cells, a bit to each. The largest board with a ring of exits has 7 x 9 of them.
using CellSet = std::uint64_t;

/// Right, left, up, down: the order in which the search tries its steps, and so its only tie-break.
inline const std::array<Vector2Int, 4> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

enum class NodeType { Normal, Start, End, DoubleDot };

struct Node {
  Vector2Int position;
  NodeType nodeType = NodeType::Normal;
  /// The set of this one cell; empty where the board has no node.
  CellSet bit = 0;
  /// The other dot of its pair, if it is a connected dot.
  CellSet connected = 0;
  /// The pressure plates that must all be covered before a path may step onto it.
  CellSet plates = 0;
};

/// What the paths on a graph have taken. It is small, so the search undoes a step by putting back a copy.
struct Occupancy {
  /// Cells other than crossings that a path stands on.
  CellSet occupied = 0;
  /// Connected dots that are closed to every step onto them: each of a pair, once one of the two is covered. A dot
  /// counts as covered by way of its partner.
  CellSet closed = 0;
  /// The crossings that were passed horizontally, and those passed vertically.
  std::array<CellSet, 2> doubleDotVisited{};
  /// The cells in which an open door's leaf stops every horizontal step, and those in which it stops vertical ones.
  std::array<CellSet, 2> leaves{};

  friend bool operator==(const Occupancy&, const Occupancy&) = default;
};

/// The solver's model of a board: a node for each block, start and exit of the level record.
class Graph final {
 public:
  /// Throws if the level is larger than a `CellSet` can hold.
  void Init(ILevelSave& levelSave);
  void ResetObject() { *this = {}; }

  /// Null where there is none.
  const Node* Find(Vector2Int cell) const;
  CellSet BitOf(Vector2Int cell) const;
  /// By the number of its bit.
  const Node& NodeAt(int index) const { return nodes[static_cast<std::size_t>(index)]; }
  CellSet All() const { return all; }
  CellSet OfType(NodeType type) const { return byType[static_cast<std::size_t>(type)]; }
  /// Every cell moved one step along `Neighbours[direction]`. Each must have a node there.
  CellSet Shift(CellSet cells, std::size_t direction) const {
    const int distance = direction < 2 ? 1 : size.x;
    return direction % 2 == 0 ? cells << distance : cells >> distance;
  }

  Occupancy& Taken() { return taken; }
  const Occupancy& Taken() const { return taken; }
  /// The cells other than crossings that paths have yet to cover.
  CellSet Uncovered() const { return all & ~(OfType(NodeType::DoubleDot) | taken.occupied | taken.closed); }
  /// Every cell is covered, crossings too.
  bool IsCovered() const { return Uncovered() == 0 && (OfType(NodeType::DoubleDot) & ~Covered()) == 0; }
  /// Covered by a path, or by way of a connected dot.
  CellSet Covered() const {
    return taken.occupied | taken.closed | taken.doubleDotVisited[0] | taken.doubleDotVisited[1];
  }
  /// Each locked cell with its plates, and each crossing that a door opens into.
  std::vector<CellSet> Gates() const;
  /// The cells that a path runs through, as a swivel wall feels them.
  CellSet Occupied() const { return taken.occupied | taken.doubleDotVisited[0] | taken.doubleDotVisited[1]; }
  /// A crossing can be passed once in each orientation; any other cell is entered once.
  bool CheckVisited(const Node& node, Vector2Int enterDir) const;
  void AddVisited(const Node& node, Vector2Int enterDir);
  /// Whether the doors' leaves and the locks let a path step from one node to its neighbour along
  /// `Neighbours[direction]`, as far as the paths so far decide. The other rules are asked apart.
  bool CanStep(const Node& from, const Node& to, std::size_t direction) const;
  /// Takes that step: the cell entered is visited, and a door that the step passes swings open into it.
  void Step(const Node& from, const Node& to, std::size_t direction);
  /// Whether a door opens into a crossing, where its leaf may stop a ribbon that comes later.
  bool DoorsMeetCrossings() const;
  /// The cells from which a step along `Neighbours[direction]` passes through a door.
  CellSet DoorSteps(std::size_t direction) const { return doorSteps[direction]; }
  CellSet DoorCrossings() const;
  /// Whether some cell that no path has taken yet is locked, its plates not all covered.
  bool AnyLockShut() const;

 private:
  friend struct GraphBuilder;

  Vector2Int origin;
  Vector2Int size;
  std::array<Node, 64> nodes;
  CellSet all = 0;
  std::array<CellSet, 4> byType{};
  /// The cells with pressure plates to open them.
  CellSet locked = 0;
  /// For each of `Neighbours`, the cells from which that step passes through a door.
  std::array<CellSet, 4> doorSteps{};
  Occupancy taken;
};

struct GraphBuilder {
  static void Build(Graph& graph, ILevelSave& levelSave);
};

}  // namespace tavrin::solver
