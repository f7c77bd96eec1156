/*
 * Derives what a camera sees, and where world points land in pixels, from its object's position,
 * its orthographic size and the size of what it draws on. No result is stored, so each call
 * reflects the current target and position.
 */
#include "engine/render/camera.h"

#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/run/run.h"

namespace tavrin {

Camera::Camera(Config config) : config(config) { PerRun<Roster<Camera>>().Add(*this); }

void Camera::AddToStack(Camera& overlay) {
  if (&overlay != this && !HasInStack(overlay)) stack.emplace_back(overlay);
}

bool Camera::HasInStack(const Camera& overlay) const {
  return std::ranges::find(stack, &overlay, &Handle<Camera>::Get) != stack.end();
}

Vector2Int Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const {
  const Vector2 pixels(PixelSize());
  return pixels.x / pixels.y;
}

Rect Camera::View() const {
  return Rect::Around(GetObject().Position(), Vector2(Aspect(), 1) * (2 * config.orthographicSize));
}

Affine Camera::WorldToScreen() const {
  const Vector2 centre = Vector2(PixelSize()) * 0.5f;
  // With 1080 pixels of height and a size of 5, this is 540 / 5 = 108; the floor avoids dividing
  // by zero.
  const float pixelsPerUnit = centre.y / std::max(config.orthographicSize, 1e-4f);
  return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, centre - GetObject().Position() * pixelsPerUnit};
}

}  // namespace tavrin
