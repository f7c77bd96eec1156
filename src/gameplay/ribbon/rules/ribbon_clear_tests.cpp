/*
 * Two conditions for a cleared level, each judged on its own ribbon from the points that it has at
 * that moment.
 */
#include "gameplay/ribbon/rules/ribbon_clear_tests.h"

#include "gameplay/board/block_grid.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/rules/ribbon_tests.h"

namespace tavrin {

bool RibbonEndClearTest::TestLevelClearedCondition() const {
  const Vector2Int head = GetRibbon()->Head();
  // Counts entries, not ribbons: a head that rests on its own path gives 2 and fails too.
  if (InGameReferenceManager::RibbonGrid().GetTavrinCount(head) > 1) return false;
  return IsExit(head) || InGameReferenceManager::BlockGrid().MechanicAt<IEndDot>(head);
}

bool RibbonDoubleDotClearTest::TestLevelClearedCondition() const {
  using RibbonSegmentCommonMethods::HasBridge;
  const IRibbon& line = *GetRibbon();
  for (int i = 0; i < line.Points().Count(); ++i) {
    if (TurnsAt(line, i) && HasBridge(line.Points()[i])) return false;
  }
  // `TurnsAt` is false for the head, so the loop cannot catch a path that ends on a bridge.
  return !HasBridge(line.Head());
}

}  // namespace tavrin
