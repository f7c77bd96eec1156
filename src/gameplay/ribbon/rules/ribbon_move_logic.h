#pragma once

#include <memory>
#include <vector>

#include "gameplay/ribbon/rules/ribbon_event_receivers.h"
#include "gameplay/ribbon/rules/ribbon_tests.h"

namespace tavrin {

/// Decides each step of one ribbon, and is the only one to change its points. All that a step causes happens within
/// the call: the ribbon grid, the cell's mechanics, `RibbonPositionChangedSignal`, `RibbonMovedSignal`.
class RibbonMoveLogic final {
 public:
  RibbonMoveLogic(Ribbon& ribbon, PerformantQueue<Vector2Int>& pointsList);

  /// Begins a level: the cell under the ribbon's object becomes its first point.
  void Init();

  /// Grows into the cell, or else backs onto it, or else refuses.
  bool Move(Vector2Int gridPosition);
  /// What `Move` would answer for the cell of a world position.
  bool IsMovePossible(Vector2 position) const;
  /// Gives up the head without asking the rules. Returns whether it could do so again.
  bool ForceMoveBack();

 private:
  using Tests = std::vector<std::shared_ptr<const IRibbonTest>>;

  bool PerformAddTests(Vector2Int cell) const;
  bool PerformRemoveTests(Vector2Int cell) const { return PerformIRibbonTest(cell, removePointTests); }
  bool PerformIRibbonTest(Vector2Int cell, const Tests& tests) const;
  void Enqueue(Vector2Int cell);
  Vector2Int Dequeue();

  Ribbon& ribbon;
  PerformantQueue<Vector2Int>& pointsList;
  std::shared_ptr<RibbonBlockersTest> blockers;
  Tests addPointTests;
  Tests removePointTests;
  std::vector<std::unique_ptr<IRibbonEventReceiver>> eventReceivers;
};

}  // namespace tavrin
