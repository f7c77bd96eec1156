#pragma once

#include <memory>
#include <span>
#include <vector>

#include "gameplay/solver/graph.h"

namespace tavrin::solver {

/// The solver's copy of one step rule of the board that the paths do not change. Doors and pressure plates are the
/// graph's, and swivels have their own kind, since what those allow depends on the paths.
class IObstacle {
 public:
  virtual ~IObstacle() = default;

  virtual bool IsValidMove(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const = 0;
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

/// A wall through the top left corner of its cell, which a path turns by crossing it. How it stands is the search's
/// to keep, with the rest of what the paths have done; the swivel knows only its square.
class Swivel final {
 public:
  Swivel(const Graph& graph, Vector2Int position);

  /// Whether the step from `from` along `Neighbours[direction]` passes through the wall, standing upright or not.
  bool Crosses(CellSet from, std::size_t direction, bool upright) const {
    return (inside[direction] & from) != 0 && (direction < 2) == upright;
  }
  /// Whether a path that stands on `from` may turn the wall, given the cells that paths run through.
  bool CanRotateFrom(CellSet from, CellSet occupied) const;
  /// Whether a path may still turn it.
  bool CanTurn(CellSet occupied) const;
  /// For each of `Neighbours`, the cells from which that step passes through the wall, upright or not.
  CellSet Crossing(std::size_t direction, bool upright) const {
    return (direction < 2) == upright ? inside[direction] : 0;
  }
  CellSet Square() const { return square; }
  /// The cell at one corner of its square, anticlockwise from its own.
  CellSet Corner(std::size_t corner) const { return corners[corner]; }

 private:
  /// The cells of its four corners, anticlockwise from its own, and for each the corners on either side.
  std::array<CellSet, 4> corners{};
  std::array<CellSet, 4> sides{};
  CellSet square = 0;
  /// For each of `Neighbours`, the cells of the square from which that step stays in it.
  std::array<CellSet, 4> inside{};
};

/// All the obstacles of a level. What never changes is asked once, when the level starts, and kept as cell sets.
class Obstacles final {
 public:
  void Init(const Graph& graph, ILevelSave& levelSave);
  void ResetObject();

  /// For an obstacle whose answers do not depend on the paths.
  void AddObstacle(std::unique_ptr<IObstacle> obstacle) { fixed.push_back(std::move(obstacle)); }
  void AddObstacle(Swivel swivel);

  /// `orientations` are the board's swivel walls as they stand now, in the order of the level record.
  void SearchStarted(std::span<const Orientation> orientations);

  /// For each of `Neighbours`, the cells from which that step leads to a node.
  using Steps = std::array<CellSet, 4>;
  /// The steps that nothing but a swivel or a path could refuse to that colour.
  Steps OpenSteps(const Graph& graph, RibbonColor color) const;
  /// Whether the swivels let a path step from `from` along `Neighbours[direction]`.
  bool SwivelsAllow(const Graph& graph, const Node& from, std::size_t direction) const;
  /// Turns each swivel that the step passes through. The search takes a step back by putting back the state.
  void Step(const Node& from, std::size_t direction);
  /// A bit for each swivel that stands upright, by its place in the record.
  std::uint64_t SwivelState() const { return upright; }
  void SetSwivelState(std::uint64_t state) {
    if (state != upright) Stand(state);
  }
  /// The same, but for the swivels whose squares the paths have wholly taken, which can matter no more.
  std::uint64_t LiveSwivelState(const Graph& graph) const;
  bool AnySwivelCanTurn(const Graph& graph) const;
  /// The steps through the swivels that no path can turn any more, which stay shut whatever comes.
  Steps StuckSwivelSteps(const Graph& graph) const;
  /// The cells of each swivel's square.
  std::vector<CellSet> SwivelSquares() const;
  /// For each corner of a square, anticlockwise from the swivel's own cell, the cells that stand there.
  std::array<CellSet, 4> SwivelCorners() const;
  /// The same for each swivel apart, by its place in the record.
  std::vector<std::array<CellSet, 4>> SwivelCornerSets() const;

 private:
  bool FixedAllow(RibbonColor color, Vector2Int lastPos, Vector2Int newPos) const;
  void Stand(std::uint64_t state);
  /// Works out what the swivels allow for the cells that paths now take in their squares, unless it is known.
  void Judge(const Graph& graph) const;

  std::vector<std::unique_ptr<IObstacle>> fixed;
  std::vector<Swivel> swivels;
  std::uint64_t upright = 0;
  /// The cells of every swivel's square.
  CellSet squares = 0;
  /// For each of `Neighbours`, the cells from which that step passes through a swivel as they stand.
  Steps crossing{};
  /// What the swivels allow while paths take `taken` of their squares and they stand as `upright` says. It is kept
  /// from one question to the next, since most steps take no cell of a square.
  struct Judgement {
    CellSet taken = ~CellSet{0};
    std::uint64_t upright = 0;
    std::uint64_t live = 0;
    bool anyCanTurn = false;
    Steps stuck{};
  };
  mutable Judgement judgement;
};

struct ObstacleFactory {
  static void Generate(Obstacles& obstacles, ILevelSave& levelSave, const Graph& graph);
};

}  // namespace tavrin::solver
