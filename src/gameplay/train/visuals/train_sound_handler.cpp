/*
 * Moves an engine's sound between idling, where a routine plays one source at random intervals,
 * and moving, where two delayed sources take over. Signals drive the change; Init subscribes and
 * starts idling, and ResetObject undoes both.
 */
#include "gameplay/train/visuals/train_sound_handler.h"

#include "core/signals/level_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/train/train_settings.h"

namespace tavrin {

void TrainSoundHandler::Init(const ITrain& train) {
  parent = &train;
  BecomeIdle();
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &TrainSoundHandler::PlayMovementSound);
  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, &TrainSoundHandler::PlayLevelStartSound);
  Signal::Get<RestartLevelSignal>().AddListener(this, &TrainSoundHandler::BecomeIdle);
}

void TrainSoundHandler::ResetObject() {
  idleLoop.Stop();
  parent = nullptr;
  Signal::RemoveListeners<RibbonConnectedToValidExitSignal, LevelStartAnimation_StartSignal, RestartLevelSignal>(this);
}

void TrainSoundHandler::PlayMovementSound(IRibbon& ribbon) {
  // The signal tells of any ribbon, so only this train's own gets through.
  if (!parent || &ribbon != parent->GetRibbon()) return;
  idleLoop.Stop();
  const float startDelay = Trains().moveDelay.GetValue() + config.trainMoveDelayOffset;
  // Both delays count from now: with a move delay of 1 and the default config, the start sounds at
  // 0.5 seconds and the loop at 2.5.
  config.startedMovement->PlayDelayed(startDelay);
  config.movementLoop->PlayDelayed(startDelay + config.trainLoopDelay);
}

void TrainSoundHandler::BecomeIdle() {
  config.startedMovement->Stop();
  config.movementLoop->Stop();
  // The check keeps a restart during idling from running two loops at once.
  if (!idleLoop.IsRunning()) idleLoop = StartRoutine(Idle());
}

Routine TrainSoundHandler::Idle() {
  for (;;) {
    co_await WaitSeconds(MinMaxExtensions::Random(config.idlePlayDelay));
    config.idleSound->Play();
  }
}

}  // namespace tavrin
