/*
 * Passes the state of a crossing's dot to its animator and registers the dot with the block of the
 * crossing. The lower dot also takes the light colour of the first ribbon in its cell.
 */
#include "gameplay/blocks/dots/bridge_dots.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/blocks/dots/double_overlap_dot.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "ui/theme/palette.h"

namespace tavrin {

void BridgeDot::Init(DoubleOverlapDot& crossing) {
  // Comes first because GetBlock goes through this pointer, and both the lower dot's
  // UpdateRenderer and the registration below use the block.
  bridge = &crossing;
  covered = overlapped = false;
  UpdateRenderer();
  GetBlock()->MechanicHolder().AddMechanicReference(*this);
}

IBlock* BridgeDot::GetBlock() const { return bridge ? bridge->GetBlock() : nullptr; }

void BridgeDot::ToggleErrorAnimation(bool value) { animator.SetBool(AnimatorConstants::Error, value); }

void BridgeDot::UpdateRenderer() {
  if (!animator.IsEnabled()) return;
  animator.SetBool("Covered", covered);
  animator.SetBool("Overlapped", overlapped);
}

void BridgeBottomDot::UpdateRenderer() {
  BridgeDot::UpdateRenderer();
  const auto ribbons = InGameReferenceManager::RibbonGrid().RibbonsAt(GetBlock()->GridPosition());
  // The list may be empty, and front() must not be called then.
  if (Covered() && !ribbons.empty()) coveredDot.SetColor(GetLightColor(ribbons.front()->Color()));
}

}  // namespace tavrin
