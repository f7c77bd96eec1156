/*
 * Lists the steps that build a level, in the order in which they run. Blocks come first with their
 * mechanics, then the filled holes, the ribbons with their components, and last the train, the
 * effects and the scenery. The mechanics and components sit in lists nested in the block and
 * ribbon steps, and each nested list runs at the end of its owner's Setup, before the next outer
 * step.
 */
#include "core/pooling/bare_template.h"
#include "gameplay/blocks/mechanic_setups.h"
#include "gameplay/board/cell_mechanics.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/effects/path_complete_vfx.h"
#include "gameplay/hints/hint_animator.h"
#include "gameplay/hints/path_hint.h"
#include "gameplay/level/setup/block_setup.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/ribbon/feedback/feedback_setup.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/input/ribbon_resets.h"
#include "gameplay/ribbon/rules/ribbon_clear_tests.h"
#include "gameplay/scenery/grid_graphic_setup.h"
#include "gameplay/train/train_setup.h"

namespace tavrin {
namespace {

/// A block holds its mechanics, and they hear signals, in this order. They come before the ribbons, whose first points
/// are told only to the mechanics that are there, and whose rules gather the board's blockers once.
void AddBlockMechanics(SetupSteps& steps) {
  steps.Add<ExitPointSetup>(ExitPointTemplate());
  steps.Add<BlockOverlappedTestSetup>(BareTemplate<BlockOverlappedTest>("Coverage test"));
  AddPuzzleMechanics(steps);
  steps.Add<HintAnimatorSetup>(HintAnimatorTemplate());
  steps.Add<PathHintSetup>(PathHintTemplate());
}

// By the time these run every ribbon of the level is spawned. A step serves all ribbons before the
// next step begins: with two ribbons, both end tests exist before the first crossing test. The tap
// guide and the clue finder are spawned once for the level instead.
void AddRibbonComponents(SetupSteps& steps) {
  steps.Add<RibbonEndTestSetup>(BareTemplate<RibbonEndClearTest>("End test"));
  steps.Add<RibbonDoubleDotTestSetup>(BareTemplate<RibbonDoubleDotClearTest>("Crossing test"));
  steps.Add<RibbonOffscreenInputSetup>(RibbonOffscreenInputTemplate());
  steps.Add<ResetRibbonToPointSetup>(ResetRibbonToPointTemplate());
  steps.Add<ResetRibbonOnRestartSetup>(BareTemplate<ResetRibbonOnRestart>("Reset on restart"));
  steps.Add<ResetAllTavrinToStartSetup>(BareTemplate<ResetAllTavrinToStart>("Reset all"));
  steps.Add<CompleteRibbonSetup>(BareTemplate<CompleteAllTavrin>("Complete all"));
  steps.Add<RibbonCounterSetup>(BareTemplate<RibbonCounter>("Counter"));
  steps.Add<RibbonSoundSetup>(RibbonSoundsTemplate());
  steps.Add<RibbonHapticSetup>(BareTemplate<RibbonHaptics>("Haptics"));
  steps.Add<RibbonStartArrowSetup>(RibbonStartArrowTemplate());
  steps.Add<RibbonTapGuideSetup>(RibbonTapGuideTemplate());
  steps.Add<RibbonClueAnimationSetup>(RibbonClueAnimationTemplate());
  steps.Add<RibbonClueFinderSetup>(RibbonClueFinderTemplate());
}

}  // namespace

SetupSteps LevelSteps() {
  SetupSteps steps;
  // The reference outlasts later calls of Add and the return of the list, because the list holds
  // pointers and the step itself does not move. EmptyBlockSetup keeps such a reference for the
  // whole run.
  BlockSetup& blocks = steps.Add<BlockSetup>(BlockTemplate());
  AddBlockMechanics(blocks.mechanicsSetup);
  // Has to follow the blocks: on a bare grid no cell has a neighbour on every side, and nothing
  // would be filled.
  steps.Add<EmptyBlockSetup>(blocks, EmptyBlockTemplate());
  AddRibbonComponents(steps.Add<RibbonSetup>(RibbonTemplate()).mechanicsSetup);
  steps.Add<TrainSetup>();
  steps.Add<PathCompleteVFXSetup>();
  steps.Add<GridGraphicSetup>();
  return steps;
}

}  // namespace tavrin
