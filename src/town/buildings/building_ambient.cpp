/*
 * Shows a decoration once its goal is bought, and enables its collider at the same moment. The
 * purchase alone changes nothing on screen: it only makes the item listen to `constructEvent`, and
 * `UpdateItem` follows when the construction fires that event.
 */
#include "town/buildings/building_ambient.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "state/town/game_area_goals_manager.h"

namespace tavrin {

void BuildingAmbient::Init(const AreaData& data) {
  areaData = &data;
  goal = data.Goals().Find(config.id);
  config.animator->SetKeepsState(true);
  if (IsGoalCompleted(*goal, data)) config.animator->SetTrigger(AnimatorConstants::Quick);
  UpdateItem();
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &BuildingAmbient::GoalCompleted);
}

void BuildingAmbient::ResetObject() {
  goal = nullptr;
  config.animator->ResetTrigger(AnimatorConstants::Quick);
  config.animator->SetBool(AnimatorConstants::Unlocked, false);
  config.constructEvent->RemoveListeners(this);
  Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
}

void BuildingAmbient::UpdateItem() {
  const bool done = IsGoalCompleted(*goal, *areaData);
  config.animator->SetBool(AnimatorConstants::Unlocked, done);
  config.tapCollider->SetEnabled(done);
}

void BuildingAmbient::OnFingerDown(const Finger&) {
  if (config.isTappable) config.animator->SetTrigger(AnimatorConstants::Tapped);
}

void BuildingAmbient::GoalCompleted(const Goal& completed) {
  // `AddAmbient` gives all plots the same two events. Listening any earlier would let another
  // building's construction use up this listener, which is dropped after one call.
  if (&completed == goal) config.constructEvent->AddListener(this, &BuildingAmbient::ConstructedEventReceived);
}

void BuildingAmbient::ConstructedEventReceived() {
  UpdateItem();
  config.constructEvent->RemoveListeners(this);
}

}  // namespace tavrin
