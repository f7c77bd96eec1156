#pragma once

#include "engine/math/vector.h"

namespace tavrin {

class Camera;
class UIRect;

inline namespace CameraExtensions {

/// The world point that `to` shows where on the screen `from` shows `position`.
Vector2 ChangeCameraProjection(const Camera& from, const Camera& to, Vector2 position);
inline Vector2 ChangeProjection(const Camera& from, const Camera& to, Vector2 position) {
  return ChangeCameraProjection(from, to, position);
}
inline Vector2 GetProjection(const Camera& to, const Camera& from, Vector2 position) {
  return ChangeCameraProjection(from, to, position);
}

}  // namespace CameraExtensions

/// A rectangle knows the camera of its canvas, so these need none.
inline namespace UIRectExtension {

/// The screen point of its centre.
Vector2 GetScreenPosition(const UIRect& self);
/// The anchored position that puts the centre of `target` on that screen point.
Vector2 FromScreenPosition(const UIRect& target, Vector2 screenPosition);
/// The anchored position that puts `target` over `self`, whatever their parents.
inline Vector2 SwitchUIRect(const UIRect& self, const UIRect& target) {
  return FromScreenPosition(target, GetScreenPosition(self));
}

}  // namespace UIRectExtension

}  // namespace tavrin
