/*
 * Turns a touch into steps of a ribbon. `OnFingerDown` takes hold of a finger, and `OnUpdate`
 * follows it, calling `Move` when it enters a new cell and ending the drag when it lifts or input
 * closes. The off-screen target has no drag of its own: it hands the finger to this handler, or
 * asks for a reset to point 0.
 */
#include "gameplay/ribbon/input/ribbon_input_handler.h"

#include "engine/physics/collider.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

void RibbonInputHandler::Init(IRibbon& owner) {
  ribbon = &owner;
  // The off-screen input and the reset targets find this handler through the holder.
  owner.MechanicHolder().AddMechanicReference(*this);
  active = true;
  InGameReferenceManager::MainInputHandler().AddLayer(lineMask);
  Signal::Get<RestartLevelSignal>().AddListener(this, &RibbonInputHandler::LevelRestarted);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &RibbonInputHandler::RibbonFinished);
}

// A drag cut off here ends without `TavrinStoppedDragging`, because the finger is cleared
// directly.
void RibbonInputHandler::ResetObject() {
  // A finger that is still down must not go on to drag whatever this ribbon is in the next level.
  ribbonFinger = {};
  InGameReferenceManager::MainInputHandler().RemoveLayer(lineMask);
  Signal::RemoveListeners<RestartLevelSignal, RibbonConnectedToValidExitSignal>(this);
}

void RibbonInputHandler::OnFingerDown(const Finger& finger) {
  if (!active) return;
  ribbonFinger = finger;
  // An empty value equals no cell, so the first update always tries a move; if the finger is still
  // in the head's cell, `Ribbon::Move` ignores it.
  lastPosition.reset();
  Signal::Get<TavrinStartedDragging>().Dispatch(*ribbon, finger);
}

void RibbonInputHandler::OnUpdate() {
  if (!ribbonFinger) return;
  const Vector2 position = BoardPositionOf(ribbonFinger);
  const Vector2Int cell = InGameReferenceManager::RibbonGrid().Convert(position);
  if (cell != lastPosition) {
    // Stored whether or not the step succeeds, so a finger resting on a refused cell does not
    // report a wrong move in every frame.
    lastPosition = cell;
    ribbon->Move(position);
  }
  // Checked after the move, so the cell in which the finger lifts still counts, and a step that
  // finishes the ribbon ends the drag at once.
  if (ribbonFinger.IsUp() || !InGameReferenceManager::MainInputHandler().AcceptInput() || !active) StopDragging();
}

void RibbonInputHandler::StopDragging() {
  // The finger is cleared before the dispatch: listeners already see `IsDragging()` as false, and
  // a second call sends nothing.
  if (std::exchange(ribbonFinger, {})) Signal::Get<TavrinStoppedDragging>().Dispatch(*ribbon);
}

void RibbonInputHandler::RibbonFinished(IRibbon& finished) {
  if (&finished == ribbon) active = false;
}

void RibbonOffscreenInput::Init(IRibbon& parent) {
  ribbon = &parent;
  inputHandler = parent.MechanicHolder().GetMechanic<RibbonInputHandler>();
  RegisterForDespawn();
}

void RibbonOffscreenInput::ResetObject() {
  inputHandler = nullptr;
  UnregisterFromDespawn();
}

void RibbonOffscreenInput::OnFingerDown(const Finger& finger) {
  // Also guards the pointer below, since `Active()` is false without a handler.
  if (!Active()) return;
  if (ribbon->Points().Count() < 2) {
    inputHandler->OnFingerDown(finger);
  } else {
    Signal::Get<ResetRibbonToPointSignal>().Dispatch(*ribbon, 0);
  }
}

Template<RibbonOffscreenInput> RibbonOffscreenInputTemplate() {
  return {"Offscreen input", [](Object& root) -> RibbonOffscreenInput& {
            SetLayer(root, ObjectLayer::BoardTap);
            root.Add<Collider>({.radius = 0.4f});
            return root.Add<RibbonOffscreenInput>();
          }};
}

}  // namespace tavrin
