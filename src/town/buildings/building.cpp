/*
 * Binds a building to one goal of its area and drives the animator from that goal. `Init` has to
 * come first, as it finds the goal that the later calls compare with, and it poses a building
 * bought earlier without its construction. A purchase arrives as a signal, and `GoalCompleted`
 * queues the construction in `GoalCompletedSequence` instead of playing it at once. `ResetObject`
 * takes the listener and the animator's flags away again.
 */
#include "town/buildings/building.h"

#include <set>

#include "core/animation/animation_sequencer.h"
#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "state/town/game_area_goals_manager.h"
#include "town/buildings/sign_post.h"
#include "town/buildings/tap_behaviours.h"
#include "town/pelko/pelko_animator.h"
#include "town/scene/game_world_references.h"

namespace tavrin {

void Building::Init(const AreaData& data) {
  areaData = &data;
  goal = data.Goals().Find(config.id);
  config.signPost->Init(data, *goal);
  config.animator->SetKeepsState(true);
  for (SimTapBehaviour* sim : config.simTapBehaviours) sim->Init(*this);
  const bool built = IsGoalCompleted(*goal, data);
  // Set ahead of `Unlocked`, so that the switch made in `AddPlot` finds its `quick` trigger and
  // skips the construction.
  if (built) config.animator->SetTrigger(AnimatorConstants::Quick);
  config.animator->SetBool(AnimatorConstants::Unlocked, built);
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &Building::GoalCompleted);
}

void Building::ResetObject() {
  goal = nullptr;
  config.signPost->ResetObject();
  config.animator->ResetTrigger(AnimatorConstants::Quick);
  config.animator->SetBool(AnimatorConstants::Unlocked, false);
  Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
  for (SimTapBehaviour* sim : config.simTapBehaviours) sim->ResetObject();
}

void Building::GoalCompleted(const Goal& completed) {
  // Goals are told apart by address, so the signal has to carry the very object that `Find`
  // returned.
  if (&completed != goal) return;
  GoalCompletedSequence::Append(SimpleAnimationData(10, config.constructAnimDuration, [this] {
    config.animator->SetBool(AnimatorConstants::Unlocked, true);
    config.startConstructionEvent->Trigger();
    config.constructionSound->Play();
  }));
}

void Building::CheckDuplicatedSimID() const {
  std::set<SimID> seen;
  for (const SimTapBehaviour* sim : config.simTapBehaviours) {
    if (!seen.insert(sim->ID()).second) {
      throw std::logic_error(fmt::format("Duplicate SimID found in {}-{}", areaData->ID(), config.id));
    }
  }
}

void Building::OnFixedStep() {
  const float pelko = GameWorldReferences::PelkoAnimator().GetObject().Position().x;
  // Height plays no part, and a distance of exactly `distanceForSilhouette` still counts as near.
  config.animator->SetBool(kNearby, std::abs(GetObject().Position().x - pelko) <= config.distanceForSilhouette);
}

}  // namespace tavrin
