#include "core/pooling/bare_template.h"
#include "gameplay/blocks/mechanic_setups.h"
#include "gameplay/board/cell_mechanics.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/level/setup/block_setup.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/input/ribbon_resets.h"
#include "gameplay/ribbon/rules/ribbon_clear_tests.h"

namespace tavrin {
namespace {

/// A block holds its mechanics, and they hear signals, in this order. They come before the ribbons, whose first points
/// are told only to the mechanics that are there, and whose rules gather the board's blockers once.
void AddBlockMechanics(SetupSteps& steps) {
  steps.Add<ExitPointSetup>(ExitPointTemplate());
  steps.Add<BlockOverlappedTestSetup>(BareTemplate<BlockOverlappedTest>("Coverage test"));
  AddPuzzleMechanics(steps);
}

void AddRibbonComponents(SetupSteps& steps) {
  steps.Add<RibbonEndTestSetup>(BareTemplate<RibbonEndClearTest>("End test"));
  steps.Add<RibbonDoubleDotTestSetup>(BareTemplate<RibbonDoubleDotClearTest>("Crossing test"));
  steps.Add<RibbonOffscreenInputSetup>(RibbonOffscreenInputTemplate());
  steps.Add<ResetRibbonToPointSetup>(ResetRibbonToPointTemplate());
  steps.Add<ResetRibbonOnRestartSetup>(BareTemplate<ResetRibbonOnRestart>("Reset on restart"));
  steps.Add<ResetAllTavrinToStartSetup>(BareTemplate<ResetAllTavrinToStart>("Reset all"));
  steps.Add<CompleteRibbonSetup>(BareTemplate<CompleteAllTavrin>("Complete all"));
}

}  // namespace

SetupSteps LevelSteps() {
  SetupSteps steps;
  BlockSetup& blocks = steps.Add<BlockSetup>(BlockTemplate());
  AddBlockMechanics(blocks.mechanicsSetup);
  steps.Add<EmptyBlockSetup>(blocks, EmptyBlockTemplate());
  AddRibbonComponents(steps.Add<RibbonSetup>(RibbonTemplate()).mechanicsSetup);
  return steps;
}

}  // namespace tavrin
