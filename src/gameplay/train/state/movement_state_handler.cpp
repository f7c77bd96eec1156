/*
 * Ties the state machine of a train to its facts, triggers and signals. The transitions are built
 * once, while Init and ResetObject attach and detach a train.
 */
#include "gameplay/train/state/movement_state_handler.h"

namespace tavrin {

MovementStateHandler::MovementStateHandler() { builder.Build(stateMachine); }

void MovementStateHandler::Init(ITrain& train) {
  currentState = MovementState::Stoped;
  storage.Init(train);
  transitionLogic.Init(train);
  builder.Init(train);
  stateMachine.StartAt(MovementState::Stoped);
  stateMachine.OnTransition.AddListener(this, &MovementStateHandler::OnTransition);
}

void MovementStateHandler::ResetObject() {
  storage.Reset();
  builder.Reset();
  triggers.ResetAll();
  stateMachine.Reset();
  transitionLogic.Reset();
  stateMachine.OnTransition.RemoveListeners(this);
}

void MovementStateHandler::OnLateUpdate() {
  stateMachine.Tick();
  // A trigger that no guard used is dropped here, so it counts for one tick only.
  triggers.ResetAll();
}

void MovementStateHandler::OnTransition(MovementState old, MovementState current) {
  transitionLogic.Handle(old, current);
  // Moving to Moving still sends its signals above, but is no change of state for listeners.
  if (old == current) return;
  currentState = current;
  OnStateChange.Dispatch(old, current);
}

}  // namespace tavrin
