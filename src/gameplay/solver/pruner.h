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
    /// That ribbon's place; `kMostRibbons` between two ribbons, where any of those left may come next.
    std::size_t ribbon = 0;
    /// Whether the search leaves out the swivels, the locks and the doors' leaves.
    bool relaxed = false;

    friend bool operator==(const Position&, const Position&) = default;
  };

  explicit Pruner(const Graph& graph) : graph(graph) {}

  /// Forgets the failures of the last search.
  void SearchStarted(const Obstacles& obstacles);
  /// Whether a search from `position` has already failed. A failure holds whatever orders of the ribbons an earlier
  /// branch had ruled out, since it ruled them out only by having tried them.
  bool IsKnownFailure(const Position& position) const;
  /// `ribbons` are the one being routed and those after it. The graph stands at `position`, and `shut` are steps that
  /// no path can take any more, beyond those that the ribbons' own rules refuse. If the position has hope, `next` is
  /// given the one of `Neighbours` along which the ribbon being routed must step next, if it is bound to one; it is
  /// left as it is otherwise. `plain` if the ribbon has come there by one step that passed no crossing and closed no
  /// connected dot, from a position that had hope: that leaves the chessboard's count as it was.
  bool IsHopeless(const Position& position, std::span<const RibbonData* const> ribbons, const Obstacles::Steps& shut,
                  std::size_t* next = nullptr, bool plain = false) const;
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
  /// The uncovered cells that can be reached from `sources` without going through an exit; or some of them, once they
  /// hold an exit and all of `goal`.
  CellSet Flood(CellSet sources, const Steps& steps, CellSet goal = ~CellSet{0}) const;
  /// `swivelsTurn` unless the search leaves the swivels out.
  bool HasDeadEnd(CellSet heads, const Steps& steps, bool swivelsTurn, CellSet head, std::size_t* next) const;
  /// `forced` are the cells of which each way on that is left must be used.
  bool TurnsASwivelTwice(const Steps& way, CellSet forced) const;
  /// `beside` holds, for each of `Neighbours`, the cells that have a path's way on along it.
  bool TurnsInASquare(CellSet needed, const Steps& beside) const;
  /// `way` holds, for each of `Neighbours`, the cells that have a path's way on along it; the steps through doors that
  /// no path could take are taken out of it.
  void ShutDoorsWithNoWayOn(Steps& way, CellSet heads, CellSet inner) const;
  bool TurnsPastADoor(CellSet needed, CellSet heads, const Steps& beside) const;
  bool StrandsACrossing(CellSet heads, const Steps& steps) const;
  /// Each step, and also the step back.
  Steps BothWays(const Steps& steps) const;
  bool BreaksParity(CellSet heads) const;

  const Graph& graph;
  CellSet connectedDots = 0;
  /// The cells at each corner of a swivel's square, as `Obstacles::SwivelCorners` gives them.
  std::array<CellSet, 4> swivelCorners{};
  /// Each swivel's square: its cells, and for each of `Neighbours`, the cells from which that step stays in it.
  struct Square {
    CellSet cells = 0;
    Steps from{};
  };
  std::vector<Square> squares;
  CellSet allSquares = 0;
  CellSet darkCells = 0;
  /// A new failure simply replaces the one in its slot.
  std::vector<Failure> failures;
  std::uint64_t search = 0;
};

}  // namespace tavrin::solver
