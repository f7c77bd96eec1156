/*
 * Turns a finger's movement into a speed along the scroll direction, and lets that speed run down
 * once the finger is gone. `FingerDown` takes hold, `UpdateMovement` works out each frame's step,
 * and `Select` sets a speed that the same slowdown then uses up.
 */
#include "ui/scroll/drag_handlers.h"

#include "engine/canvas/canvas_system.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// The share of the greatest speed that `Select` gives for each child on the way.
constexpr float kPushPerChild = 0.75f;

}  // namespace

bool StartedOn(const Finger& finger, const Object& area) {
  return finger.StartedOverUI() && std::ranges::count(CanvasSystem::Raycast(finger.ScreenPosition()), &area) > 0;
}

void BaseTouchDragHandler::FingerDown(const Finger& finger) {
  if (StartedOn(finger, parent)) draggingFinger = finger;
}

Vector2 BaseTouchDragHandler::UpdateMovement(ScrollableDirection direction, bool& shouldSnap) {
  velocity = CalculateDragging(CalculateDragSlowdown(velocity), direction);
  // An ended finger is let go before `CalculateShouldSnap` asks for it, so that snapping can begin
  // in this very frame.
  CheckDraggingFinger(draggingFinger);
  shouldSnap = CalculateShouldSnap();
  return ToVector2(direction) * velocity;
}

void BaseTouchDragHandler::Select(int index, const IScrollSelection& selection) {
  // With child 2 selected, a call for child 4 at a greatest speed of 10 gives 10 * -2 * 0.75 =
  // -15; this push is not held to `maxSpeed`.
  if (!draggingFinger) velocity = maxSpeed * static_cast<float>(selection.Selected() - index) * kPushPerChild;
}

float BaseTouchDragHandler::CalculateDragSlowdown(float speed) const {
  if (draggingFinger) return speed;
  const float loss = drag * Time::Delta();
  // Clamping stops the speed at zero instead of reversing it: with a loss of 5, 3 becomes 0 and -8
  // becomes -3. `drag` must not be negative, as the bounds would then be out of order.
  return speed - std::clamp(speed, -loss, loss);
}

float BaseTouchDragHandler::CalculateDragging(float speed, ScrollableDirection direction) const {
  if (!draggingFinger) return speed;
  return std::clamp(glm::dot(draggingFinger.ScreenDelta(), ToVector2(direction)), -maxSpeed, maxSpeed);
}

void BaseTouchDragHandler::CheckDraggingFinger(Finger& finger) const {
  if (!finger.IsActive()) finger = {};
}

}  // namespace tavrin
