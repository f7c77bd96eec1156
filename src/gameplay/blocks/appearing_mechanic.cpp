#include "gameplay/blocks/appearing_mechanic.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"

namespace tavrin {

void AppearingBlockMechanic::StartSpawnAnimation() { SetHidden(true); }

void AppearingBlockMechanic::EndSpawnAnimation() {
  SetHidden(false);
  animator.SetBool(AnimatorConstants::Shown, true);
}

void AppearingBlockMechanic::ResetObject() {
  // Only the deactivation of an active object rewinds its animator for the next level.
  if (animator.KeepsState()) SetHidden(false);
  GraphicalBlockMechanicBase::ResetObject();
}

void AppearingBlockMechanic::SetHidden(bool hidden) {
  // A ribbon's start cell is covered before this, and must still look so afterwards.
  animator.SetKeepsState(hidden);
  GetObject().SetActive(!hidden);
}

}  // namespace tavrin
