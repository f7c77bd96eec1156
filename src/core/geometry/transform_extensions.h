/*
 * Changes one or both coordinates of an object's position or local scale. Each single-axis setter
 * reads the other coordinate back and passes both to the two-axis setter of its group. The
 * position setters can be chained; the scale setters return nothing.
 */
#pragma once

#include "engine/scene/object.h"

namespace tavrin {

/// Each changes the named coordinates, keeps the other, and returns the object.
namespace TransformPositionExtensions {

inline Object& SetXY(Object& object, Vector2 xy) {
  object.SetPosition(xy);
  return object;
}
inline Object& SetXY(Object& object, float x, float y) { return SetXY(object, {x, y}); }
// For an object at (2, 5), `SetX(object, 7)` writes (7, 5).
inline Object& SetX(Object& object, float x) { return SetXY(object, x, object.Position().y); }
inline Object& SetY(Object& object, float y) { return SetXY(object, object.Position().x, y); }

inline Object& SetLocalXY(Object& object, Vector2 xy) {
  object.SetLocalPosition(xy);
  return object;
}
inline Object& SetLocalXY(Object& object, float x, float y) { return SetLocalXY(object, {x, y}); }
// Reads and writes in the parent's space. Taking y from `Position()` here would move a child whose
// parent is off the origin.
inline Object& SetLocalX(Object& object, float x) { return SetLocalXY(object, x, object.LocalPosition().y); }
inline Object& SetLocalY(Object& object, float y) { return SetLocalXY(object, object.LocalPosition().x, y); }

}  // namespace TransformPositionExtensions

namespace TransformScaleExtensions {

inline void SetScaleXY(Object& object, float x, float y) { object.SetLocalScale(Vector2(x, y)); }
inline void SetScaleX(Object& object, float x) { SetScaleXY(object, x, object.LocalScale().y); }
inline void SetScaleY(Object& object, float y) { SetScaleXY(object, object.LocalScale().x, y); }

}  // namespace TransformScaleExtensions

}  // namespace tavrin
