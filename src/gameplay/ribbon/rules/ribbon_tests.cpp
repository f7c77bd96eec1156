/*
 * Judges one step of a ribbon's head against its own path, the ribbons on the target cell and the
 * blocks. Each rule covers one matter, and `RibbonMoveLogic` lets a step pass only if all rules in
 * a list agree. Directions are differences between neighbouring cells, and a ribbon's first point
 * takes its way in from the cell off the board, so even a ribbon of one point has a direction.
 */
#include "gameplay/ribbon/rules/ribbon_tests.h"

#include "core/grid/orientation.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {
namespace {

bool IsPreviousPoint(const IRibbon& line, Vector2Int cell) {
  return line.Points().Count() >= 2 && line.Points().Peek(2) == cell;
}

/// Whether a head at `from` would meet `other` on `cell` anywhere but square across a straight stretch.
bool WouldFollow(const IRibbon& other, Vector2Int from, Vector2Int cell) {
  const RibbonPoints& points = other.Points();
  for (int i = 0; i < points.Count(); ++i) {
    if (points[i] != cell) continue;
    // The path already runs from that cell into this one, so the head would retrace it.
    if (i > 0 && points[i - 1] == from) return true;
    // The last point has no way out to compare. Heads are left to `DontOverlapRibbonEnds`.
    if (i + 1 == points.Count()) continue;
    // A path over (1,0), (2,0), (3,0) has (1,0) as its way in and out at (2,0), so a head from
    // (2,1) may cross. Over (1,0), (2,0), (2,1) the differences are (1,0) and (0,1), and the cell
    // is refused.
    if (points[i + 1] == from || cell - other.PointBefore(i) != points[i + 1] - cell) return true;
  }
  return false;
}

bool AnyBlocks(const auto& blockers, const IRibbon& line, Vector2Int target) {
  // Stops at the first one that blocks, so later ones in the same group may not be asked.
  return std::ranges::any_of(blockers, [&](const auto* one) { return one->ShouldBlock(line, line.Head(), target); });
}

}  // namespace

// The start can be a corner too: coming in along x and taking the first step along y counts as a
// turn at index 0.
bool TurnsAt(const IRibbon& ribbon, int index) {
  const RibbonPoints& points = ribbon.Points();
  return index + 1 < points.Count() &&
         IsPerpendicular(points[index] - ribbon.PointBefore(index), points[index + 1] - points[index]);
}

bool DefaultRibbonTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  return movePosition != line.Head();
}

bool RibbonDistanceTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  // A side's neighbour is 1 away and passes; a diagonal one is about 1.41 away and fails. The
  // head's own cell, at 0, passes here and is refused by `DefaultRibbonTest`.
  return glm::distance(Vector2(line.Head()), Vector2(movePosition)) <= MAX_LINE_DIS;
}

bool RemoveRibbonPointTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  return IsPreviousPoint(line, movePosition);
}

bool BoardRibbonTest::IsCrossing(Vector2Int cell) const { return blockGrid.MechanicAt<ICrossing>(cell) != nullptr; }

bool OnlyUseGridRibbonTest::TestRibbon(const IRibbon&, Vector2Int movePosition) const {
  return !blockGrid.IsEmpty(movePosition);
}

bool RibbonOverlapTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  if (movePosition == line.Head() || IsPreviousPoint(line, movePosition)) return false;
  const auto covering = ribbonGrid.RibbonsAt(movePosition);
  const auto follows = [&](const IRibbon* other) { return WouldFollow(*other, line.Head(), movePosition); };
  // The ribbon's own earlier points are in the grid too, so crossing itself follows the same rule
  // as crossing another.
  return covering.empty() || (IsCrossing(movePosition) && std::ranges::none_of(covering, follows));
}

bool DontOverlapRibbonEnds::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  // If the other head came from (0,0) to (1,0), a step from (1,1) to (1,0) is vertical against
  // horizontal and may pass on a crossing. A step from (2,0) has the same orientation and may not.
  const auto crosses = [&](const IRibbon& other) {
    return IsCrossing(movePosition) &&
           ToOrientation(movePosition - line.Head()) != ToOrientation(other.Head() - other.PointBeforeHead());
  };
  return std::ranges::all_of(ribbonGrid.RibbonsAt(movePosition), [&](const IRibbon* other) {
    if (testEnd && other->Head() == movePosition && !crosses(*other)) return false;
    // With exactly two points, the start is the point before the head, so this step only shortens
    // the ribbon.
    return !testStart || other->Points()[0] != movePosition || (other == &line && line.Points().Count() == 2);
  });
}

void RibbonBlockersTest::CollectWorldBlockers() {
  // The list holds bare pointers to the blocks' mechanics, so it has to be collected anew when
  // they change.
  worldBlockers.clear();
  for (Block* block : blockGrid) block->MechanicHolder().FillMechanicsOptimized(worldBlockers);
}

bool RibbonBlockersTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  const auto isBlockedAt = [&](Vector2Int cell) {
    Block* block = blockGrid.Get(cell);
    // Both cells' mechanics are asked about the same step, from the head to the target. A cell
    // without a block blocks nothing.
    return block && AnyBlocks(block->MechanicHolder().GetMechanicsOptimized<ILocalRibbonBlocker>(), line, movePosition);
  };
  // Each group is asked, whatever the others say.
  const bool cannotLeave = isBlockedAt(line.Head());
  const bool cannotEnter = isBlockedAt(movePosition);
  const bool cannotPass = AnyBlocks(worldBlockers, line, movePosition);
  return !cannotLeave && !cannotEnter && !cannotPass;
}

bool RibbonPerpendicularTest::TestRibbon(const IRibbon&, Vector2Int movePosition) const {
  return std::ranges::none_of(ribbonGrid.RibbonsAt(movePosition), [&](const IRibbon* other) {
    // Looks at the ribbon's first pass over the cell. If the cell were not among its points, the
    // index would equal their count, for which `TurnsAt` is false.
    const auto points = other->Points().Span();
    return TurnsAt(*other, static_cast<int>(std::ranges::find(points, movePosition) - points.begin()));
  });
}

bool RibbonDoubleDotTurnTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  const Vector2Int head = line.Head();
  // A head that came in by (1,0) may leave a crossing by (1,0), but not by (0,1), as the product
  // of the two is 0.
  return !IsCrossing(head) || !IsPerpendicular(head - line.PointBeforeHead(), movePosition - head);
}

const IRibbon* RibbonStartPerpendicularTest::OtherStartingAt(const IRibbon& line, Vector2Int cell) const {
  for (const IRibbon* other : ribbonGrid.RibbonsAt(cell)) {
    if (other != &line && other->Points()[0] == cell) return other;
  }
  return nullptr;
}

bool RibbonStartPerpendicularTest::TestRibbon(const IRibbon& line, Vector2Int movePosition) const {
  if (!ribbonGrid.ContainsRibbon(movePosition)) return true;
  const Vector2Int head = line.Head();
  const Vector2Int step = movePosition - head;

  const IRibbon* entered = OtherStartingAt(line, movePosition);
  if (entered && !IsPerpendicular(step, ToVectorInt(entered->StartDirection()))) return false;

  const IRibbon* left = OtherStartingAt(line, head);
  if (!left) return true;
  // A ribbon that has only its start has no first step yet, so its way in from off the board
  // stands in for one.
  const Vector2Int firstStep = left->Points().Count() > 1 ? left->Points()[1] - head : head - left->PointBefore(0);
  const bool turns = line.Points().Count() >= 2 && IsPerpendicular(head - line.PointBeforeHead(), step);
  return IsPerpendicular(step, firstStep) && !turns;
}

}  // namespace tavrin
