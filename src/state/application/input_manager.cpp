/*
 * Passes the engine's four finger events on through the manager's own events of the same names.
 */
#include "state/application/input_manager.h"

#include "engine/input/input.h"

namespace tavrin {

void InputManager::InitManager() {
  const auto forward = [this](Event<Finger>& from, FingerEvent& to) {
    // The listener refers to a member of this manager, so `ResetObject` has to remove it before
    // the manager goes.
    from.AddListener(this, [&to](const Finger& finger) { to.Dispatch(finger); });
  };
  forward(Input::OnFingerDown(), OnFingerDown);
  forward(Input::OnFingerUp(), OnFingerUp);
  forward(Input::OnFingerTap(), OnFingerTap);
  forward(Input::OnFingerHeld(), OnFingerHeld);
}

void InputManager::ResetObject() {
  for (auto* event : {&Input::OnFingerDown(), &Input::OnFingerUp(), &Input::OnFingerTap(), &Input::OnFingerHeld()}) {
    event->RemoveListeners(this);
  }
}

}  // namespace tavrin
