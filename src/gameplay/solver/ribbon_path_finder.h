#pragma once

#include <array>
#include <span>

#include "gameplay/solver/pruner.h"

namespace tavrin::solver {

/// The depth-first search for one unfinished ribbon's route. On reaching an exit it hands over to a finder for the next
/// ribbon, and looks for another route if that one fails.
class RibbonPathFinder final {
 public:
  /// How the ribbons may follow each other.
  struct Order {
    /// Whether the ribbons are tried in every order; if not, they come in the record's.
    bool any = false;
    /// Whether the swivels, the locks and the doors' leaves are left out, which lets through every route that they
    /// would in some order. Such a search writes no paths.
    bool relaxed = false;
    /// The places by which one ribbon may open or shut the way for another: the squares of the swivels, the locks with
    /// their plates, and the crossings that doors open into.
    std::span<const CellSet> gates;
    /// The ribbons that an earlier branch of the search has already tried in the place of one that came first since,
    /// a bit for each by its place in the record; and for each, the gates that the routes since then have touched.
    std::uint64_t asleep = 0;
    std::array<std::uint64_t, kMostRibbons> touchedSince{};
  };

  /// `ribbons` are its own and those after it, which the search may put in another order, but puts back. Without a
  /// pruner the search tries everything.
  RibbonPathFinder(Graph& graph, Obstacles& obstacles, Pruner* pruner, Order order, std::span<RibbonData*> ribbons)
      : graph(graph), obstacles(obstacles), pruner(pruner), order(order), ribbons(ribbons) {}

  /// The ribbons' start cells must be taken already. Only a success writes their paths, and leaves them on the graph.
  bool Search();
  /// The same, with each of the ribbons first in turn when their order may matter.
  static bool SearchInAnyOrder(Graph& graph, Obstacles& obstacles, Pruner* pruner, Order order,
                               std::span<RibbonData*> ribbons);
  /// A bit for each of `ribbons` by its place in the record.
  static std::uint64_t Remaining(std::span<RibbonData* const> ribbons);

 private:
  /// `plain` if the step onto `node` passed no crossing and closed no connected dot, from a position that had hope.
  bool DFSSearch(const Node& node, bool plain = false);
  bool TryStep(const Node& node, std::size_t direction);
  bool CheckNextRibbon();
  /// The gates that this ribbon's route has touched, a bit for each.
  std::uint64_t GatesTouched() const;

  Graph& graph;
  Obstacles& obstacles;
  Pruner* pruner;
  Order order;
  std::span<RibbonData*> ribbons;
  /// What the paths had taken when this ribbon set off.
  Occupancy before;
};

}  // namespace tavrin::solver
