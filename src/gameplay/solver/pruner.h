#pragma once

#include <array>
#include <span>
#include <vector>

#include "gameplay/solver/ribbon_data.h"

namespace tavrin::solver {

/// Spots positions of the search that cannot lead to a solution. It never calls a solvable one hopeless, so it changes
/// neither a verdict nor the route that is found first.
class Pruner final {
 public:
  /// All that the rest of the search depends on.
  struct Position {
    Occupancy taken;
    std::uint64_t swivels = 0;
    /// The cell that the ribbon being routed has reached; never a crossing.
    CellSet head = 0;
    /// The ribbons that are left, that one included, a bit for each by its place in the record.
    std::uint64_t ribbonsLeft = 0;
    /// That ribbon's place.
    std::size_t ribbon = 0;
    /// The ribbons that the search need not try again unless the routes since touched the same gates, a bit for each,
    /// and those gates: what it then leaves out depends on them.
    std::uint64_t asleep = 0;
    std::array<std::uint64_t, kMostRibbons> touchedSince{};
    /// Whether the search leaves out the swivels, the locks and the doors' leaves.
    bool relaxed = false;

    friend bool operator==(const Position&, const Position&) = default;
  };

  explicit Pruner(const Graph& graph) : graph(graph) {}

  /// Forgets the failures of the last search.
  void SearchStarted();
  /// `ribbons` are the one being routed and those after it. The graph stands at `position`.
  bool IsHopeless(const Position& position, std::span<const RibbonData* const> ribbons) const;
  void RememberFailure(const Position& position);

 private:
  struct Failure {
    Position position;
    std::uint64_t search = 0;
  };
  using Steps = Obstacles::Steps;

  static std::size_t SlotOf(const Position& position);
  /// Where one step from any of `cells` lands, going straight over the crossings that can still be passed that way.
  CellSet Step(CellSet cells, std::size_t direction, const Steps& steps) const;
  /// The uncovered cells that can be reached from `sources` without going through an exit.
  CellSet Flood(CellSet sources, const Steps& steps) const;
  bool HasDeadEnd(CellSet heads, const Steps& steps) const;
  bool StrandsACrossing(CellSet heads, const Steps& steps) const;
  /// Each step, and also the step back.
  Steps BothWays(const Steps& steps) const;
  bool BreaksParity(CellSet heads) const;

  const Graph& graph;
  CellSet connectedDots = 0;
  CellSet darkCells = 0;
  /// A new failure simply replaces the one in its slot.
  std::vector<Failure> failures;
  std::uint64_t search = 0;
};

}  // namespace tavrin::solver
