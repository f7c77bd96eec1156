#include "gameplay/blocks/appearing_mechanic.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"

namespace tavrin {

void AppearingBlockMechanic::Init(IBlock& owner) {
  // If its last level ended while it was hidden, its animator still has that level's state. Deactivation rewinds it.
  if (animator.KeepsState()) {
    animator.SetKeepsState(false);
    GetObject().SetActive(false);
    GetObject().SetActive(true);
  }
  GraphicalBlockMechanicBase::Init(owner);
}

void AppearingBlockMechanic::StartSpawnAnimation() { SetHidden(true); }

void AppearingBlockMechanic::EndSpawnAnimation() {
  SetHidden(false);
  animator.SetBool(AnimatorConstants::Shown, true);
}

void AppearingBlockMechanic::SetHidden(bool hidden) {
  // A ribbon's start cell is covered before this, and must still look so afterwards.
  animator.SetKeepsState(hidden);
  GetObject().SetActive(!hidden);
}

}  // namespace tavrin
