/*
 * Turns a tap into an animation trigger, and for a resident also into two signals. Both behaviours
 * clear the trigger as they shut down, so a tap that the animator has not yet used cannot play
 * later.
 */
#include "town/buildings/tap_behaviours.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "town/buildings/building.h"

namespace tavrin {

void SimTapBehaviour::Init(const Building& home) {
  parent = &home;
  inputCollider.SetEnabled(true);
}

void SimTapBehaviour::ResetObject() {
  parent = nullptr;
  inputCollider.SetEnabled(false);
  animator.ResetTrigger(AnimatorConstants::Tapped);
}

void SimTapBehaviour::OnFingerDown(const Finger&) {
  // Without a building there is nothing to report, and parent is dereferenced below, so such a tap
  // is dropped whole.
  if (!parent) return;
  animator.SetTrigger(AnimatorConstants::Tapped);
  Signal::Get<SimTappedSignal>().Dispatch(simID);
  Signal::Get<SimTapAnalyticsSignal>().Dispatch(parent->GetAreaData()->ID(), parent->ID(), simID);
}

void AmbientItemTapBehaviour::OnFingerDown(const Finger&) { animator.SetTrigger(AnimatorConstants::Tapped); }

void AmbientItemTapBehaviour::OnEnabled() { inputCollider.SetEnabled(true); }

void AmbientItemTapBehaviour::OnDisabled() {
  inputCollider.SetEnabled(false);
  animator.ResetTrigger(AnimatorConstants::Tapped);
}

}  // namespace tavrin
