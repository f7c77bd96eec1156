#pragma once

#include "gameplay/train/state/movement_state_handler.h"

namespace tavrin {

/// The speed of an engine, and so of its whole train, in cells a second.
class EngineSpeedHandler final : public Component, public virtual IReset {
 public:
  explicit EngineSpeedHandler(MovementStateHandler& stateHandler) : stateHandler(stateHandler) {}

  void Init(const IEngine& engine);
  void ResetObject() override;
  /// Once in each fixed step.
  void CustomUpdate();
  float Speed() const { return speed; }

  void SetMoveState(MovementState oldState, MovementState state);
  /// The negative acceleration that stops it from full speed within that distance.
  static float CalculateDeceleration(float stopDistance);

 private:
  /// Comes in at full speed, braking.
  void LevelStartAnimation();
  void TrainRespawned(ITrain& respawned);

  MovementStateHandler& stateHandler;
  const ITrain* train = nullptr;
  float speed = 0;
  float maxSpeed = 0;
  float acceleration = 0;
  float deceleration = 0;
  float preFrozenSpeed = 0;
};

}  // namespace tavrin
