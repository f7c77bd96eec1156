/*
 * Derives one state from three flags and dispatches a change only when that state differs.
 */
#include "engine/canvas/button.h"

namespace tavrin {

void Button::SetInteractable(bool value) { Change(interactable, value); }

Button::State Button::GetState() const {
  if (!interactable) return State::Disabled;
  return down && inside ? State::Pressed : State::Normal;
}

void Button::OnPointerClick() {
  if (interactable) clicked.Dispatch();
}

void Button::Change(bool& flag, bool value) {
  // Entering with the pointer up flips `inside` but stays Normal, so nothing is dispatched.
  const State before = GetState();
  flag = value;
  if (GetState() != before) stateChanged.Dispatch(GetState());
}

}  // namespace tavrin
