/*
 * Answers which steps a level's obstacles allow, kept as cell sets where possible. Rules that
 * paths cannot change are gathered for a colour by OpenSteps. Swivels are kept apart: one bit each
 * in `upright` says how they stand, and Stand derives from it the steps that pass through a wall.
 * Step turns walls without asking whether they can turn, so SwivelsAllow must be asked before it.
 * Judge works out which swivels can still turn or matter.
 */
#include "gameplay/solver/obstacles.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace tavrin::solver {

bool Wall::IsValidMove(RibbonColor, Vector2Int lastPos, Vector2Int newPos) const {
  if (lastPos != position && newPos != position) return true;
  // Both ways are judged from the wall's own cell: at (2,3), stepping to (3,3) and coming back
  // both give (1,0).
  const Vector2Int other = newPos == position ? lastPos : newPos;
  return !HasDirection(blockedDirections, ToDirection(other - position));
}

Swivel::Swivel(const Graph& graph, Vector2Int position) {
  const std::array<Vector2Int, 4> cells{position, position + Vector2Int(0, 1), position + Vector2Int(-1, 1),
                                        position + Vector2Int(-1, 0)};
  // At (3,2) the corners are (3,2), (3,3), (2,3) and (2,2). The sides of corner 0 are corners 1
  // and 3, the remainder wrapping round the square.
  for (std::size_t corner = 0; corner < cells.size(); ++corner) {
    corners[corner] = graph.BitOf(cells[corner]);
    sides[corner] = graph.BitOf(cells[(corner + 1) % 4]) | graph.BitOf(cells[(corner + 3) % 4]);
    square |= corners[corner];
  }
  for (std::size_t direction = 0; direction < Neighbours.size(); ++direction) {
    for (std::size_t corner = 0; corner < cells.size(); ++corner) {
      if (std::ranges::count(cells, cells[corner] + Neighbours[direction]) > 0 &&
          graph.Find(cells[corner] + Neighbours[direction])) {
        // For a step along (1,0) this gathers the two left cells of the square, provided that the
        // cells on their right are in the graph.
        inside[direction] |= corners[corner];
      }
    }
  }
}

// A step from a corner turns the wall if the corners on either side of it are free; the ribbon that steps may stand
// on the corner already.
bool Swivel::CanRotateFrom(CellSet from, CellSet occupied) const {
  // For a swivel at (3,2), a step from (3,2) needs (3,3) and (2,2) free, while the opposite cell
  // (2,3) may be taken.
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    if ((corners[corner] & from) != 0) return (sides[corner] & occupied) == 0;
  }
  return false;
}

bool Swivel::CanTurn(CellSet occupied) const {
  // Opposite corners share their sides, so this asks whether either diagonal pair is wholly free.
  // One taken corner leaves a pair; two neighbouring ones leave none.
  return std::ranges::any_of(sides, [occupied](CellSet cells) { return (cells & occupied) == 0; });
}

void Obstacles::Init(const Graph& graph, ILevelSave& levelSave) {
  // Generate only appends, so without this a restart would double the swivels and SearchStarted
  // would find too few orientations.
  ResetObject();
  ObstacleFactory::Generate(*this, levelSave, graph);
}

void Obstacles::ResetObject() {
  fixed.clear();
  swivels.clear();
  squares = 0;
  judgement = {};
}

void Obstacles::AddObstacle(Swivel swivel) {
  swivels.push_back(swivel);
  squares |= swivel.Square();
  judgement = {};
}

void Obstacles::SearchStarted(std::span<const Orientation> orientations) {
  // Must run before steps are asked about, since adding a swivel updates neither `upright` nor
  // `crossing`. Surplus orientations are ignored. With only the first and third of three swivels
  // vertical, the state is 0b101.
  if (orientations.size() < swivels.size()) throw std::invalid_argument("The search needs every swivel's orientation");
  std::uint64_t state = 0;
  for (std::size_t swivel = 0; swivel < swivels.size(); ++swivel) {
    if (orientations[swivel] == Orientation::Vertical) state |= std::uint64_t{1} << swivel;
  }
  Stand(state);
}

void Obstacles::Stand(std::uint64_t state) {
  upright = state;
  // Rebuilt from nothing, because two walls may share a step, and clearing the bits of one could
  // wipe the other's.
  crossing = {};
  for (std::size_t swivel = 0; swivel < swivels.size(); ++swivel) {
    for (std::size_t direction = 0; direction < crossing.size(); ++direction) {
      crossing[direction] |= swivels[swivel].Crossing(direction, (upright >> swivel & 1) != 0);
    }
  }
}

Obstacles::Steps Obstacles::OpenSteps(const Graph& graph, RibbonColor color) const {
  Steps steps{};
  for (CellSet rest = graph.All(); rest != 0; rest &= rest - 1) {
    const Node& node = graph.NodeAt(std::countr_zero(rest));
    for (std::size_t direction = 0; direction < Neighbours.size(); ++direction) {
      const Vector2Int next = node.position + Neighbours[direction];
      if (graph.Find(next) && FixedAllow(color, node.position, next)) steps[direction] |= node.bit;
    }
  }
  return steps;
}

bool Obstacles::SwivelsAllow(const Graph& graph, const Node& from, std::size_t direction) const {
  if ((crossing[direction] & from.bit) == 0) return true;
  const CellSet occupied = graph.Occupied();
  // Squares can overlap: those of swivels at (3,2) and (3,3) share (2,3) and (3,3), so one step
  // may pass through two walls, and each must be able to turn.
  for (std::size_t swivel = 0; swivel < swivels.size(); ++swivel) {
    if (swivels[swivel].Crosses(from.bit, direction, (upright >> swivel & 1) != 0) &&
        !swivels[swivel].CanRotateFrom(from.bit, occupied)) {
      return false;
    }
  }
  return true;
}

// On the board a swivel stays turned, but a route that the search gives up was never drawn.
void Obstacles::Step(const Node& from, std::size_t direction) {
  if ((crossing[direction] & from.bit) == 0) return;
  std::uint64_t state = upright;
  for (std::size_t swivel = 0; swivel < swivels.size(); ++swivel) {
    if (swivels[swivel].Crosses(from.bit, direction, (upright >> swivel & 1) != 0)) state ^= std::uint64_t{1} << swivel;
  }
  Stand(state);
}

// Paths only ever take more cells, so a swivel that none can turn now stays as it stands. Most steps take no cell of
// a square, which leaves the answers as they were.
void Obstacles::Judge(const Graph& graph) const {
  const Occupancy& taken = graph.Taken();
  const CellSet inSquares =
      (taken.occupied | taken.closed | taken.doubleDotVisited[0] | taken.doubleDotVisited[1]) & squares;
  if (inSquares == judgement.taken && upright == judgement.upright) return;
  judgement = {.taken = inSquares, .upright = upright, .live = upright};
  const CellSet occupied = graph.Occupied();
  const CellSet settled = taken.occupied | taken.closed;
  for (std::size_t swivel = 0; swivel < swivels.size(); ++swivel) {
    // Once its square is full the swivel's bit is cleared, so positions that differ only in how it
    // stands compare as equal in the pruner's record of failures.
    if ((swivels[swivel].Square() & ~settled) == 0) judgement.live &= ~(std::uint64_t{1} << swivel);
    if (swivels[swivel].CanTurn(occupied)) {
      judgement.anyCanTurn = true;
      continue;
    }
    // An upright swivel that is stuck shuts the first two directions and leaves the steps along it
    // open.
    for (std::size_t direction = 0; direction < judgement.stuck.size(); ++direction) {
      judgement.stuck[direction] |= swivels[swivel].Crossing(direction, (upright >> swivel & 1) != 0);
    }
  }
}

std::uint64_t Obstacles::LiveSwivelState(const Graph& graph) const {
  if (swivels.empty()) return 0;
  Judge(graph);
  return judgement.live;
}

bool Obstacles::AnySwivelCanTurn(const Graph& graph) const {
  if (swivels.empty()) return false;
  Judge(graph);
  return judgement.anyCanTurn;
}

Obstacles::Steps Obstacles::StuckSwivelSteps(const Graph& graph) const {
  if (swivels.empty()) return {};
  Judge(graph);
  return judgement.stuck;
}

std::vector<CellSet> Obstacles::SwivelSquares() const {
  // Hides the member of the same name; the order is that of the swivels' bits.
  std::vector<CellSet> squares;
  for (const Swivel& swivel : swivels) squares.push_back(swivel.Square());
  return squares;
}

std::array<CellSet, 4> Obstacles::SwivelCorners() const {
  std::array<CellSet, 4> cells{};
  for (const Swivel& swivel : swivels) {
    for (std::size_t corner = 0; corner < cells.size(); ++corner) cells[corner] |= swivel.Corner(corner);
  }
  return cells;
}

std::vector<std::array<CellSet, 4>> Obstacles::SwivelCornerSets() const {
  std::vector<std::array<CellSet, 4>> sets;
  for (const Swivel& swivel : swivels) {
    sets.push_back({swivel.Corner(0), swivel.Corner(1), swivel.Corner(2), swivel.Corner(3)});
  }
  return sets;
}

bool Obstacles::FixedAllow(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const {
  return std::ranges::all_of(fixed,
                             [&](const auto& obstacle) { return obstacle->IsValidMove(color, lastPos, newPos); });
}

void ObstacleFactory::Generate(Obstacles& obstacles, ILevelSave& levelSave, const Graph& graph) {
  for (const auto& dot : levelSave.ColoredDots()) {
    obstacles.AddObstacle(std::make_unique<ColoredDot>(dot.gridPosition, dot.color));
  }
  for (const auto& block : levelSave.ColoredBlocks()) {
    obstacles.AddObstacle(std::make_unique<ColoredBlock>(block.gridPosition, block.color));
  }
  for (const auto& wall : levelSave.Walls()) {
    obstacles.AddObstacle(std::make_unique<Wall>(wall.gridPosition, wall.blockedDirections));
  }
  for (const auto& wall : levelSave.ColoredWalls()) {
    obstacles.AddObstacle(std::make_unique<ColoredWall>(wall.gridPosition, wall.blockedDirections, wall.blockedColor));
  }
  // Kept in record order, as orientations arrive in that order and are matched by place.
  for (const auto& swivel : levelSave.SwivelWalls()) obstacles.AddObstacle(Swivel(graph, swivel.gridPosition));
}

}  // namespace tavrin::solver
