#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "gameplay/train/state/train_states.h"

namespace tavrin {

/// Decides, after each frame's updates, whether its train runs.
class MovementStateHandler final : public Component, public virtual IReset {
 public:
  MovementStateHandler();

  void Init(ITrain& train);
  void ResetObject() override;
  MovementState CurrentState() const { return currentState; }

  /// Old, new. It comes after the signals of the change.
  Event<MovementState, MovementState> OnStateChange;

 private:
  void OnLateUpdate() override;
  void OnTransition(MovementState old, MovementState current);

  BuilderStorage storage;
  TriggerHolder<TrainTriggerId> triggers;
  StateMachineBuilder builder{storage, triggers};
  StateTransitionLogic transitionLogic;
  StateMachine<MovementState> stateMachine;
  MovementState currentState = MovementState::Stoped;
};

}  // namespace tavrin
