/*
 * Routes the input manager's taps and held fingers to the editor element beneath them. Both
 * handlers drop a finger that began on the UI and look up their target with the same circle query.
 * A held finger that finds no taker goes on to OnFreeFinger.
 */
#include "gameplay/editor/level_editor_input.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/editor/level_editor_scene.h"
#include "state/application/input_manager.h"

namespace tavrin {

void LevelEditorInputHandler::OnStart() {
  InputManager& input = LevelEditorReferenceManager::InputManager();
  input.OnFingerTap.AddListener(this, &LevelEditorInputHandler::HandleTap);
  input.OnFingerHeld.AddListener(this, &LevelEditorInputHandler::HandleDrag);
}

void LevelEditorInputHandler::HandleTap(const Finger& finger) const {
  if (finger.StartedOverUI()) return;
  if (ILevelEditorInputHandler* element = ElementUnder(finger)) element->HandleTap(finger);
}

void LevelEditorInputHandler::HandleDrag(const Finger& finger) const {
  if (finger.StartedOverUI()) return;
  ILevelEditorInputHandler* element = ElementUnder(finger);
  // The element is asked first, so one that refuses drags, as a block does, lets the finger
  // through just as bare ground would.
  if (element && element->TestAcceptDrag(finger)) {
    element->HandleDrag(finger);
  } else if (OnFreeFinger) {
    OnFreeFinger(finger);
  }
}

ILevelEditorInputHandler* LevelEditorInputHandler::ElementUnder(const Finger& finger) const {
  // Room for one hit, so at most one element answers a touch, even where several overlap.
  std::array<PhysicsHit, 1> nearest;
  const Vector2 point = config.camera->ScreenToWorldPoint(finger.LastScreenPosition());
  const auto hits = Physics::OverlapCircle(point, config.tapRadius, config.blockMask, nearest);
  return hits.empty() ? nullptr : hits.front().collider->GetObject().Find<ILevelEditorInputHandler>();
}

}  // namespace tavrin
