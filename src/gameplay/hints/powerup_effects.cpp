/*
 * Moves the powerup visuals: a bounce when time runs low, a flash with a camera shake on a button,
 * and the bend point of a trail. BounceEffect starts on a timer event, polls the time left in a
 * routine, and sets its trigger at most once between resets.
 */
#include "gameplay/hints/powerup_effects.h"

#include "core/signals/view_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "engine/animation/animator.h"
#include "gameplay/flow/flow_events.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/level/in_game_reference_manager.h"

namespace tavrin {

void BounceEffect::Init() {
  bounceShown = false;
  FlowEvents().startTimer.AddListener(this, &BounceEffect::StartLoop);
  FlowEvents().nextLevelTimerStart.AddListener(this, &BounceEffect::StartLoop);
}

void BounceEffect::ResetObject() {
  bounceShown = false;
  FlowEvents().startTimer.RemoveListeners(this);
  FlowEvents().nextLevelTimerStart.RemoveListeners(this);
  loopRoutine.Stop();
}

void BounceEffect::StartLoop() {
  // Two events lead here, so the old routine is stopped first to keep a single loop polling.
  loopRoutine.Stop();
  if (!bounceShown) loopRoutine = StartRoutine(Loop());
}

Routine BounceEffect::Loop() {
  while (InGameReferenceManager::LevelTimer().TimeLeft() > timeThreshold) co_await TimedWaitCacher::PointOneSecond;
  bounceShown = true;
  animator.SetTrigger(ANIM_BOUNCE);
}

void PowerupBtnEffect::Show(const UIRect& button) {
  animator.SetTrigger(ANIM_SHOW);
  GetRect().SetAnchoredPosition(button.AnchoredPosition());
  Signal::Get<ShakeCameraSignal>().Dispatch(cameraShake);
}

Vector2 PowerupTrail::Pivot() const {
  const float x = GetRandom(Random::Value() < 0.5f ? negativeXRange : positiveXRange);
  // An end at (0, 0) gives a pivot with x from -3 to -1.5 or from 1.5 to 3, and y from 0.5 to 2.
  return EndPosition() + Vector2(x, GetRandom(yRange));
}

}  // namespace tavrin
