/*
 * Counts the ribbons that sit on exits from attach and detach signals, and switches the error look
 * of the block's mechanics accordingly. Both signals and a level restart go through
 * SetTavrinOnExit, so the count and the look change together. The clear conditions are asked again
 * at each of these changes, not in between.
 */
#include "gameplay/blocks/cells/block_error_animator.h"

#include "gameplay/level/level_clear_condition.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

void BlockErrorAnimator::Init(IBlock& owner, ILevelSave& levelSave) {
  BaseBlockMechanics::Init(owner);
  tavrinOnExit = 0;
  tavrinCount = static_cast<int>(levelSave.Tavrin().size());
  owner.MechanicHolder().GetMechanicsOptimized(errorAnimators);
  Signal::Get<RestartLevelSignal>().AddListener(this, &BlockErrorAnimator::LevelRestarted);
  Signal::Get<RibbonAttachedToExitSignal>().AddListener(this, &BlockErrorAnimator::OnRibbonAttached);
  Signal::Get<RibbonDeattachedToExitSignal>().AddListener(this, &BlockErrorAnimator::OnRibbonDeattached);
}

void BlockErrorAnimator::ResetObject() {
  BaseBlockMechanics::ResetObject();
  Signal::RemoveListeners<RestartLevelSignal, RibbonAttachedToExitSignal, RibbonDeattachedToExitSignal>(this);
  // Toggle walks errorAnimators, so it has to run before the list is cleared, or the error look
  // would stay on.
  Toggle(false);
  errorAnimators.clear();
}

void BlockErrorAnimator::SetTavrinOnExit(int count) {
  // With three ribbons the count stays within 0 to 3, so a surplus signal cannot push it past the
  // value that the next line compares.
  tavrinOnExit = std::clamp(count, 0, tavrinCount);
  Toggle(tavrinOnExit == tavrinCount && !errorAnimators.empty() && CheckIfBlockIncomplete());
}

bool BlockErrorAnimator::CheckIfBlockIncomplete() const {
  return !std::ranges::all_of(GetBlock()->MechanicHolder().GetMechanicsOptimized<ILevelClearCondition>(),
                              &ILevelClearCondition::TestLevelClearedCondition);
}

void BlockErrorAnimator::Toggle(bool value) const {
  for (IBlockErrorAnimator* animator : errorAnimators) animator->ToggleErrorAnimation(value);
}

}  // namespace tavrin
