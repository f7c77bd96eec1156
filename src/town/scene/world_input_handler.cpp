/*
 * Finds what lies under a new finger and passes the finger on. Receivers that allow multi-tap get
 * it during the search, and of the rest only the one with the highest order gets it, after the
 * search.
 */
#include "town/scene/world_input_handler.h"

#include "core/signals/application_signals.h"
#include "engine/physics/collider.h"
#include "state/application/game_state_manager.h"
#include "state/application/input_manager.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"

namespace tavrin {

void WorldInputHandler::Init() {
  GameStateChanged(GameStateManager::CurrentState());
  InputManager::Instance()->OnFingerDown.AddListener(this, &WorldInputHandler::OnFingerDown);
  Signal::Get<GameStateSignal>().AddListener(this, &WorldInputHandler::GameStateChanged);
}

void WorldInputHandler::ResetObject() {
  // The manager may be gone by the time of the reset.
  if (InputManager::Instance()) InputManager::Instance()->OnFingerDown.RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal>(this);
}

void WorldInputHandler::OnFingerDown(const Finger& finger) {
  if (!finger || !active || finger.StartedOverUI()) return;
  const Vector2 point = GameWorldReferences::WorldCamera().GetCamera().ScreenToWorldPoint(finger.ScreenPosition());
  IInputReciever* best = nullptr;
  // `hits` has room for eight results, which bounds how many colliders are considered.
  for (const PhysicsHit& hit : Physics::OverlapPoint(point, layerMask, hits)) {
    auto* receiver = hit.collider->GetObject().Find<IInputReciever>();
    if (!receiver) continue;
    if (receiver->AllowMultiTap()) {
      receiver->OnFingerDown(finger);
    } else if (!best || receiver->Order() > best->Order()) {
      best = receiver;
    }
  }
  if (best) best->OnFingerDown(finger);
}

}  // namespace tavrin
