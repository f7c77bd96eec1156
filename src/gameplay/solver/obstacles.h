#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gameplay/solver/graph.h"

namespace tavrin::solver {

/// The solver's copy of one step rule of the board. Doors and pressure plates are the graph's, since what they allow
/// depends on the paths.
class IObstacle {
 public:
  virtual ~IObstacle() = default;

  /// `swivels` are the board's swivel walls as they stand now, in the order of the level record.
  virtual void SearchStarted(std::span<const Orientation> /*swivels*/) {}
  virtual bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const = 0;
  virtual void MovedForward(Vector2Int /*oldPos*/, Vector2Int /*newPos*/) {}
  /// Takes back the latest `MovedForward`, and gets the same two cells.
  virtual void MovedBackward(Vector2Int /*oldPos*/, Vector2Int /*newPos*/) {}
};

/// Lets only its own colour into its cell, or out of it.
class ColoredDot final : public IObstacle {
 public:
  ColoredDot(Vector2Int position, RibbonColor color) : position(position), allowedColor(color) {}
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override {
    return (newPos != position && lastPos != position) || color == allowedColor;
  }

 private:
  Vector2Int position;
  RibbonColor allowedColor;
};

/// Keeps its own colour out of its cell; one that starts there cannot leave.
class ColoredBlock final : public IObstacle {
 public:
  ColoredBlock(Vector2Int position, RibbonColor color) : position(position), blockedColor(color) {}
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override {
    return (newPos != position && lastPos != position) || color != blockedColor;
  }

 private:
  Vector2Int position;
  RibbonColor blockedColor;
};

/// Closes some sides of its cell, both ways.
class Wall final : public IObstacle {
 public:
  Wall(Vector2Int position, DirectionFlag blockedDirections)
      : position(position), blockedDirections(blockedDirections) {}
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override;

 private:
  Vector2Int position;
  DirectionFlag blockedDirections;
};

/// Closes some sides of its cell, both ways, to one colour only.
class ColoredWall final : public IObstacle {
 public:
  ColoredWall(Vector2Int position, DirectionFlag blockedDirections, RibbonColor color)
      : wall(position, blockedDirections), blockedColor(color) {}
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override {
    return color != blockedColor || wall.IsValidMove(color, lastPos, newPos);
  }

 private:
  Wall wall;
  RibbonColor blockedColor;
};

/// A wall through the top left corner of its cell, which a path turns by crossing it.
class Swivel final : public IObstacle {
 public:
  /// `index` is its place among the level's swivel walls.
  Swivel(const Graph& graph, Vector2Int position, std::size_t index);

  void SearchStarted(std::span<const Orientation> swivels) override;
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override;
  void MovedForward(Vector2Int oldPos, Vector2Int newPos) override;
  void MovedBackward(Vector2Int oldPos, Vector2Int newPos) override;

  Orientation CurrentOrientation() const { return currentOrientation; }
  /// Whether a path may still turn it.
  bool CanTurn() const;
  const std::array<Vector2Int, 4>& Square() const { return affectedPositions; }

 private:
  bool IsInsideSquare(Vector2Int currentPos, Vector2Int nextPos) const;
  bool IsPassingThroughWall(Vector2Int currentPos, Vector2Int nextPos) const;
  bool CanWallRotate(Vector2Int startPos) const;

  const Graph& graph;
  std::size_t index;
  /// The four cells around the pivot, anticlockwise.
  std::array<Vector2Int, 4> affectedPositions;
  Orientation currentOrientation = Orientation::Horizontal;
  /// How it stood before each step inside its square that the search may yet take back.
  std::vector<Orientation> history;
};

/// All the obstacles of a level. What never changes is asked once, when the level starts, and kept as cell sets.
class Obstacles final : public IObstacle {
 public:
  void Init(const Graph& graph, ILevelSave& levelSave);
  void ResetObject();

  /// For an obstacle whose answers do not depend on the paths.
  void AddObstacle(std::unique_ptr<IObstacle> obstacle) { fixed.push_back(std::move(obstacle)); }
  void AddObstacle(Swivel swivel) { swivels.push_back(std::move(swivel)); }

  void SearchStarted(std::span<const Orientation> orientations) override;
  bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const override;
  void MovedForward(Vector2Int oldPos, Vector2Int newPos) override;
  void MovedBackward(Vector2Int oldPos, Vector2Int newPos) override;

  /// For each of `Neighbours`, the cells from which that step leads to a node.
  using Steps = std::array<CellSet, 4>;
  /// The steps that nothing but a swivel or a path could refuse to that colour.
  Steps OpenSteps(const Graph& graph, RibbonColor color) const;
  bool SwivelsAllow(Vector2Int lastPos, Vector2Int newPos) const;
  /// A bit for each swivel that stands upright.
  std::uint64_t SwivelState() const;
  bool AnySwivelCanTurn() const;
  /// The cells of each swivel's square.
  std::vector<CellSet> SwivelSquares(const Graph& graph) const;

 private:
  bool FixedAllow(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const;

  std::vector<std::unique_ptr<IObstacle>> fixed;
  std::vector<Swivel> swivels;
};

struct ObstacleFactory {
  static void Generate(Obstacles& obstacles, ILevelSave& levelSave, const Graph& graph);
};

}  // namespace tavrin::solver
