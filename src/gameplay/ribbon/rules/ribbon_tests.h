#pragma once

#include <vector>

#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

class BlockGrid;
class IWorldRibbonBlocker;
class RibbonGrid;

/// One rule about a step of `line`'s head to a cell. True lets the step pass.
class IRibbonTest {
 public:
  virtual ~IRibbonTest() = default;
  virtual bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const = 0;
};

/// False if either has no length.
inline bool IsPerpendicular(Vector2Int a, Vector2Int b) {
  return a != Vector2Int() && b != Vector2Int() && a.x * b.x + a.y * b.y == 0;
}

/// Whether the ribbon turns a corner on its point of that index. It does not on its head.
bool TurnsAt(const IRibbon& ribbon, int index);

/// The head has to go somewhere.
class DefaultRibbonTest final : public IRibbonTest {
 public:
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// No farther than a side's neighbour.
class RibbonDistanceTest final : public IRibbonTest {
 public:
  static constexpr float MAX_LINE_DIS = 1;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// A step back goes to the point before the head.
class RemoveRibbonPointTest final : public IRibbonTest {
 public:
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// The base of the rules that look at the board.
class BoardRibbonTest : public IRibbonTest {
 public:
  BoardRibbonTest(const BlockGrid& blockGrid, const RibbonGrid& ribbonGrid)
      : blockGrid(blockGrid), ribbonGrid(ribbonGrid) {}

 protected:
  bool IsCrossing(Vector2Int cell) const;

  const BlockGrid& blockGrid;
  const RibbonGrid& ribbonGrid;
};

/// Only onto a block.
class OnlyUseGridRibbonTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// A covered cell is entered only on a crossing, and only across a path that goes straight through it.
class RibbonOverlapTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// A head is met only on a crossing, at right angles to the way that it came. With `testStart`, a start cell is
/// entered only by its own ribbon giving up its second point.
class DontOverlapRibbonEnds final : public BoardRibbonTest {
 public:
  DontOverlapRibbonEnds(const BlockGrid& blockGrid, const RibbonGrid& ribbonGrid, bool testStart, bool testEnd)
      : BoardRibbonTest(blockGrid, ribbonGrid), testStart(testStart), testEnd(testEnd) {}
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;

 private:
  bool testStart;
  bool testEnd;
};

/// The mechanics of the cell that is left, those of the cell that is entered, and those that watch the whole board.
class RibbonBlockersTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  /// Once for each level.
  void CollectWorldBlockers();
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;

 private:
  std::vector<IWorldRibbonBlocker*> worldBlockers;
};

/// No entering a cell where a ribbon turns.
class RibbonPerpendicularTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// No turning on a crossing.
class RibbonDoubleDotTurnTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;
};

/// Another ribbon's start cell is entered and left only at right angles to that ribbon. Not among the game's rules.
class RibbonStartPerpendicularTest final : public BoardRibbonTest {
 public:
  using BoardRibbonTest::BoardRibbonTest;
  bool TestRibbon(const IRibbon& line, Vector2Int movePosition) const override;

 private:
  const IRibbon* OtherStartingAt(const IRibbon& line, Vector2Int cell) const;
};

}  // namespace tavrin
