#include "gameplay/solver/obstacles.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace tavrin::solver {

bool Wall::IsValidMove(RibbonColor, Vector2Int lastPos, Vector2Int newPos) const {
  if (lastPos != position && newPos != position) return true;
  const Vector2Int other = newPos == position ? lastPos : newPos;
  return !HasDirection(blockedDirections, ToDirection(other - position));
}

Swivel::Swivel(const Graph& graph, Vector2Int position, std::size_t index)
    : graph(graph),
      index(index),
      affectedPositions{position, position + Vector2Int(0, 1), position + Vector2Int(-1, 1),
                        position + Vector2Int(-1, 0)} {}

void Swivel::SearchStarted(std::span<const Orientation> swivels) {
  currentOrientation = swivels[index];
  history.clear();
}

bool Swivel::IsValidMove(RibbonColor, Vector2Int lastPos, Vector2Int newPos) const {
  return !IsPassingThroughWall(lastPos, newPos) || CanWallRotate(lastPos);
}

void Swivel::MovedForward(Vector2Int oldPos, Vector2Int newPos) {
  if (!IsInsideSquare(oldPos, newPos)) return;
  history.push_back(currentOrientation);
  if (IsPassingThroughWall(oldPos, newPos)) currentOrientation = Opposite(currentOrientation);
}

// On the board a swivel stays turned, but a route that the search gives up was never drawn.
void Swivel::MovedBackward(Vector2Int oldPos, Vector2Int newPos) {
  if (!IsInsideSquare(oldPos, newPos)) return;
  currentOrientation = history.back();
  history.pop_back();
}

bool Swivel::IsInsideSquare(Vector2Int currentPos, Vector2Int nextPos) const {
  return std::ranges::count(affectedPositions, currentPos) > 0 && std::ranges::count(affectedPositions, nextPos) > 0;
}

bool Swivel::IsPassingThroughWall(Vector2Int currentPos, Vector2Int nextPos) const {
  return IsInsideSquare(currentPos, nextPos) && ToOrientation(nextPos - currentPos) != currentOrientation;
}

bool Swivel::CanWallRotate(Vector2Int startPos) const {
  const auto corner =
      static_cast<std::size_t>(std::ranges::find(affectedPositions, startPos) - affectedPositions.begin());
  return !graph.IsOccupied(affectedPositions[(corner + 1) % 4]) &&
         !graph.IsOccupied(affectedPositions[(corner + 3) % 4]);
}

// A step from a corner turns the wall if the corners on either side of it are free; the ribbon that steps may stand
// on the corner already.
bool Swivel::CanTurn() const {
  for (std::size_t corner = 0; corner < affectedPositions.size(); ++corner) {
    if (CanWallRotate(affectedPositions[corner])) return true;
  }
  return false;
}

void Obstacles::Init(const Graph& graph, ILevelSave& levelSave) {
  ResetObject();
  ObstacleFactory::Generate(*this, levelSave, graph);
}

void Obstacles::ResetObject() {
  fixed.clear();
  swivels.clear();
}

void Obstacles::SearchStarted(std::span<const Orientation> orientations) {
  if (orientations.size() < swivels.size()) throw std::invalid_argument("The search needs every swivel's orientation");
  for (Swivel& swivel : swivels) swivel.SearchStarted(orientations);
}

bool Obstacles::IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const {
  return FixedAllow(color, lastPos, newPos) && SwivelsAllow(lastPos, newPos);
}

void Obstacles::MovedForward(Vector2Int oldPos, Vector2Int newPos) {
  for (Swivel& swivel : swivels) swivel.MovedForward(oldPos, newPos);
}

void Obstacles::MovedBackward(Vector2Int oldPos, Vector2Int newPos) {
  for (Swivel& swivel : swivels) swivel.MovedBackward(oldPos, newPos);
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

bool Obstacles::SwivelsAllow(Vector2Int lastPos, Vector2Int newPos) const {
  return std::ranges::all_of(swivels, [&](const Swivel& swivel) { return swivel.IsValidMove({}, lastPos, newPos); });
}

std::uint64_t Obstacles::SwivelState() const {
  std::uint64_t state = 0;
  for (const Swivel& swivel : swivels) state = state * 2 + (swivel.CurrentOrientation() == Orientation::Vertical);
  return state;
}

bool Obstacles::AnySwivelCanTurn() const { return std::ranges::any_of(swivels, &Swivel::CanTurn); }

std::vector<CellSet> Obstacles::SwivelSquares(const Graph& graph) const {
  std::vector<CellSet> squares;
  for (const Swivel& swivel : swivels) {
    CellSet& square = squares.emplace_back();
    for (const Vector2Int& cell : swivel.Square()) square |= graph.BitOf(cell);
  }
  return squares;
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
  std::size_t index = 0;
  for (const auto& swivel : levelSave.SwivelWalls()) obstacles.AddObstacle(Swivel(graph, swivel.gridPosition, index++));
}

}  // namespace tavrin::solver
