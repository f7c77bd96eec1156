#include "core/geometry/projection_extensions.h"

#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"

namespace tavrin {

Vector2 CameraExtensions::ChangeCameraProjection(const Camera& from, const Camera& to, Vector2 position) {
  return to.ScreenToWorldPoint(from.WorldToScreenPoint(position));
}

Vector2 UIRectExtension::GetScreenPosition(const UIRect& self) { return self.ScreenCenter(); }

Vector2 UIRectExtension::FromScreenPosition(const UIRect& target, Vector2 screenPosition) {
  // The offset is measured in the target's own space, and an anchored position in its parent's.
  const Object& object = target.GetObject();
  const Vector2 offset = target.ScreenToLocal(screenPosition) - target.LocalRect().Center();
  return Affine::From(target.AnchoredPosition(), object.LocalRotation(), object.LocalScale()).Point(offset);
}

}  // namespace tavrin
