#pragma once

#include <array>
#include <cstdint>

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
};

/// What the paths on a graph have taken. It is small, so the search undoes a step by putting back a copy.
struct Occupancy {
  /// Cells other than crossings that a path stands on.
  CellSet occupied = 0;
  /// Connected dots that are covered, and closed, by way of their partners.
  CellSet closed = 0;
  /// The crossings that were passed horizontally, and those passed vertically.
  std::array<CellSet, 2> doubleDotVisited{};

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
  /// The cells that paths have yet to cover. Crossings never count.
  CellSet Uncovered() const { return all & ~(OfType(NodeType::DoubleDot) | taken.occupied | taken.closed); }
  /// Whether a path runs through the cell, as a swivel wall would feel it.
  bool IsOccupied(Vector2Int cell) const;
  /// A crossing can be passed once in each orientation; any other cell is entered once.
  bool CheckVisited(const Node& node, Vector2Int enterDir) const;
  void AddVisited(const Node& node, Vector2Int enterDir);

 private:
  friend struct GraphBuilder;

  Vector2Int origin;
  Vector2Int size;
  std::array<Node, 64> nodes;
  CellSet all = 0;
  std::array<CellSet, 4> byType{};
  Occupancy taken;
};

struct GraphBuilder {
  static void Build(Graph& graph, ILevelSave& levelSave);
};

}  // namespace tavrin::solver
