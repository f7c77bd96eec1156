/*
 * Decides when a level is won. Init builds one test over the blocks and one over the ribbons. From
 * then on a move that leaves a head on an exit runs both, and the first time both pass, completion
 * is announced. ResetObject ends this, so the next level needs its own Init, after its ribbons are
 * on the board.
 */
#include "gameplay/level/level_cleared_test.h"

#include "gameplay/board/block_grid.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_clear_condition.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {
namespace {

bool AllConditionsHold(const auto& blocksOrRibbons) {
  // Stops at the first condition that fails. An owner without such a mechanic gives an empty range
  // and so passes.
  return std::ranges::all_of(blocksOrRibbons, [](const auto* owner) {
    return std::ranges::all_of(owner->MechanicHolder().template GetMechanicsOptimized<ILevelClearCondition>(),
                               &ILevelClearCondition::TestLevelClearedCondition);
  });
}

}  // namespace

bool TestClearConditionsOnGrid::Test() const { return AllConditionsHold(grid); }

TavrinCompletedTest::TavrinCompletedTest(const RibbonGrid& grid, ILevelSave& level) {
  for (IRibbonSave& record : level.Tavrin()) AddRibbon(grid.Get(record.Points().front())->First());
}

// A test of all over nothing is true, so without the check for empty a board with no ribbons would
// count as solved.
bool TavrinCompletedTest::Test() const { return !activeTavrin.empty() && AllConditionsHold(activeTavrin); }

void MainLevelClearedTest::Init(ILevelSave& level) {
  blockTests = std::make_unique<TestClearConditionsOnGrid>(InGameReferenceManager::BlockGrid());
  ribbonTests = std::make_unique<TavrinCompletedTest>(InGameReferenceManager::RibbonGrid(), level);
  initialized = active = true;
  Signal::Get<ResetLevelSignal>().AddListener(this, &MainLevelClearedTest::ResetObject);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &MainLevelClearedTest::HandleRibbonChanged);
}

void MainLevelClearedTest::ResetObject() {
  initialized = active = false;
  Signal::RemoveListeners<RibbonPositionChangedSignal, ResetLevelSignal>(this);
}

bool MainLevelClearedTest::Test() const { return initialized && blockTests->Test() && ribbonTests->Test(); }

void MainLevelClearedTest::HandleRibbonChanged(IRibbon& ribbon) {
  if (IsExit(ribbon.Head())) TestIfLevelCleared();
}

void MainLevelClearedTest::TestIfLevelCleared() {
  if (!active || !Test()) return;
  // Cleared before the signals go out, so a listener that moves a ribbon cannot raise them again,
  // and IsCleared is already true for it.
  active = false;
  Signal::Get<HapticSignal>().Dispatch(levelCompletedHaptic);
  Signal::Get<LevelCompletedSignal>().Dispatch(currentLevelInfo.GetValue());
}

}  // namespace tavrin
