/*
 * Turns touches, scrolling, town events and game states into parameters of Pelko's animator, whose
 * states then choose the pose. PelkoTapReceiver reports a tap only when the finger lifts without
 * having left its spot. Init adds the listeners, and ResetObject takes them off again. A drag
 * turns the roll pivot directly, and its end starts a tween that sets him upright and holds back
 * taps until it is done.
 */
#include "town/pelko/pelko_animator.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "state/application/game_cameras.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "town/pelko/pelko_speech_ftue.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_scroller.h"
#include "town/town_events.h"

namespace tavrin {

void PelkoTapReceiver::OnUpdate() {
  if (!finger) return;
  if (HasLeftItsSpot(finger)) {
    // Forgetting the finger here means that a drag cannot turn into a tap, even if it comes back
    // to where it began.
    finger = {};
  } else if (finger.IsUp()) {
    finger = {};
    OnTap.Dispatch();
  }
}

void PelkoAnimator::Init() {
  tapCount = 0;
  allowedToTap = true;
  config.canvas->SetCamera(*GameCameras::UICamera());
  config.animator->SetKeepsState(true);
  const auto trigger = [this](AnimatorParameter name) { return [this, name] { config.animator->SetTrigger(name); }; };

  config.tapReceiver->OnTap.AddListener(this, &PelkoAnimator::Tapped);
  GameWorldReferences::WorldScroller().Dragging.AddListener(this, &PelkoAnimator::Dragging);
  GameWorldReferences::WorldScroller().DragChanged.AddListener(this, &PelkoAnimator::DragChanged);
  config.startBuildingConstruction->AddListener(this, trigger(ANIM_BUILDING));
  TownEvents().pelkoDialog.AddListener(this, trigger(ANIM_SPEAK));
  TownEvents().pelkoSpeech.AddListener(this, [this](int line) {
    if (line > 0) config.animator->SetTrigger(ANIM_SPEAK);
  });

  // Applies the state that already holds, so the canvas is right without waiting for a signal.
  GameStateTransition(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &PelkoAnimator::GameStateTransition);
  // A pack that is left midway counts as failed on the return to the menu, since only completion
  // turns the flags over.
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { packFailed = true, packCompleted = false; });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, [this] { packFailed = false, packCompleted = true; });
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, trigger(ANIM_RESET));
}

void PelkoAnimator::ResetObject() {
  ResetAnimator();
  config.tapReceiver->OnTap.RemoveListeners(this);
  GameWorldReferences::WorldScroller().Dragging.RemoveListeners(this);
  GameWorldReferences::WorldScroller().DragChanged.RemoveListeners(this);
  config.startBuildingConstruction->RemoveListeners(this);
  TownEvents().pelkoDialog.RemoveListeners(this);
  TownEvents().pelkoSpeech.RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal, LevelPackStartSignal, LevelPackCompletedSignal, SplashScreenClosedSignal>(
      this);
}

void PelkoAnimator::ResetAnimator() {
  for (const auto trigger : {ANIM_BUILDING, ANIM_LEVEL_FAILED, ANIM_LEVEL_COMPLETE, ANIM_RESET, ANIM_SPEAK}) {
    config.animator->ResetTrigger(trigger);
  }
  config.animator->SetBool(ANIM_ROLLING, false);
  config.animator->SetBool(ANIM_FTUE_1, false);
  ResetTapCount();
}

void PelkoAnimator::SetTapCount(int count) {
  tapCount = count;
  config.animator->SetInteger(ANIM_TAP_COUNT, count);
}

void PelkoAnimator::ResetTapCount() {
  SetTapCount(0);
  // Withdraws a tap that no state has taken yet, so it cannot set off a reaction later.
  config.animator->ResetTrigger(ANIM_TAP);
}

void PelkoAnimator::Tapped() {
  if (allowedToTap) config.animator->SetTrigger(ANIM_TAP);
}

void PelkoAnimator::Dragging(Vector2 movement) {
  // The town coasts on under a second touch, which has ended his roll; nothing would stand him up again.
  if (!config.animator->GetBool(ANIM_ROLLING)) return;
  // Ends a running stand-up first, or the tween and the drag would both turn the pivot.
  rollResetTween.Complete();
  config.animator->SetInteger(ANIM_ROLL_DIR, movement.x > 0 ? -1 : 1);
  // At the default factor of 105, a movement of 0.4 units turns him 42 degrees.
  config.rollPivot->SetLocalRotation(config.rollPivot->LocalRotation() + movement.x * config.rollFactor);
}

void PelkoAnimator::DragChanged(bool isDragging) {
  ResetTapCount();
  config.animator->SetBool(ANIM_ROLLING, isDragging);
  if (isDragging) return;

  // Has to come before allowedToTap is cleared: the old tween's completion handler sets it to
  // true, and would allow taps during the new one.
  rollResetTween.Complete();
  allowedToTap = false;
  Object& pivot = *config.rollPivot;
  const TweenParamCurveSet& param = config.rollResetParam;
  rollResetTween = Tween::Sequence(this).Append(Tween::Rotate(pivot, 0, {param.time, param.ease}));
  // Whole turns drop out of the comparison: with the threshold at 40, a pivot at 350 counts as 10
  // and gets no jump, while one at 200 counts as 160 and does.
  if (std::abs(std::remainder(pivot.LocalRotation(), 360.0f)) >= config.rollResetJumpThreshold) {
    rollResetTween.Join(Tween::Punch(PositionOf(pivot), {0, config.rollResetJumpHeight}, param.time, 1, 0));
  }
  rollResetTween.OnComplete([this] { allowedToTap = true; });
}

void PelkoAnimator::GameStateTransition(GameState state) {
  if (state == GameState::InMenu) {
    // Comes first, as it clears the very triggers and the lesson flag that are set below.
    ResetAnimator();
    if (packCompleted) {
      config.animator->SetTrigger(ANIM_LEVEL_COMPLETE);
      config.animator->SetBool(ANIM_FTUE_1, PelkoSpeechFTUE::HasLesson(LevelPackManager::GetLastestPackIndex()));
    } else if (packFailed) {
      config.animator->SetTrigger(ANIM_LEVEL_FAILED);
    }
  }
  config.canvas->GetObject().SetActive(state == GameState::InMenu);
}

}  // namespace tavrin
