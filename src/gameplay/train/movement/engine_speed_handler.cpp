/*
 * Works out an engine's speed from a cap and an acceleration that state changes and signals set.
 * `SetMoveState` and `LevelStartAnimation` choose those values, and `CustomUpdate` then advances
 * the speed by one fixed time step. `Init` must come first, as it computes the braking rate that
 * both use.
 */
#include "gameplay/train/movement/engine_speed_handler.h"

#include <fmt/format.h>

#include "engine/time/time.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/train/train_settings.h"

namespace tavrin {

void EngineSpeedHandler::Init(const IEngine& engine) {
  train = engine.GetTrain();
  speed = maxSpeed = acceleration = 0;
  deceleration = CalculateDeceleration(2);
  stateHandler.OnStateChange.AddListener(this, &EngineSpeedHandler::SetMoveState);
  Signal::Get<RespawnTrainAtStartSignal>().AddListener(this, &EngineSpeedHandler::TrainRespawned);
  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, &EngineSpeedHandler::LevelStartAnimation);
}

void EngineSpeedHandler::ResetObject() {
  train = nullptr;
  stateHandler.OnStateChange.RemoveListeners(this);
  Signal::RemoveListeners<RespawnTrainAtStartSignal, LevelStartAnimation_StartSignal>(this);
}

void EngineSpeedHandler::CustomUpdate() {
  // The lower bound keeps braking from turning into reverse, and a cap of 0 holds the speed at 0.
  speed = std::clamp(speed + acceleration * Time::kFixedDelta, 0.0f, maxSpeed);
}

void EngineSpeedHandler::SetMoveState(MovementState oldState, MovementState state) {
  const TrainMovementSettings::SpeedSetting& settings = Trains().movement.engineSpeed;
  switch (state) {
    case MovementState::Stoped:
      // The last acceleration stays in force, so braking begun in `Waiting` still runs down to 0.
      return;
    case MovementState::Waiting:
      maxSpeed = settings.maxSpeed;
      acceleration = deceleration;
      return;
    case MovementState::Moving:
      if (oldState == MovementState::Frozen) speed = preFrozenSpeed;
      maxSpeed = settings.maxSpeed;
      acceleration = settings.acceleration;
      return;
    case MovementState::Haste:
      speed = maxSpeed = settings.hasteSpeed;
      return;
    case MovementState::Frozen:
      // Saved before the next line zeroes it, so that `Moving` can resume from it.
      preFrozenSpeed = speed;
      speed = maxSpeed = acceleration = 0;
      return;
  }
  throw std::logic_error(fmt::format("No Logic for {}", state));
}

float EngineSpeedHandler::CalculateDeceleration(float stopDistance) {
  const float full = Trains().movement.engineSpeed.maxSpeed;
  // Stopping from v within d takes v² / 2d: a full speed of 4 and a distance of 2 give just under
  // 4, negated.
  return -(full * full) / (2 * (Time::kFixedDelta + stopDistance));
}

void EngineSpeedHandler::LevelStartAnimation() {
  acceleration = deceleration;
  speed = maxSpeed = Trains().movement.engineSpeed.maxSpeed;
}

void EngineSpeedHandler::TrainRespawned(ITrain& respawned) {
  if (&respawned == train) LevelStartAnimation();
}

}  // namespace tavrin
