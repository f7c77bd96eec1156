#pragma once

#include "engine/math/vector.h"

namespace tavrin {

/// Angles run anticlockwise from the x axis, in degrees unless the name says `Rad`. The zero vector has the angle 0.
namespace RotationExtensions {

inline float CalculateAngleRad(Vector2 direction) {
  const Vector2 unit = Normalized(direction);
  return std::atan2(unit.y, unit.x);
}
inline float CalculateAngle(Vector2 direction) { return glm::degrees(CalculateAngleRad(direction)); }
inline float CalculateAngleBetween2DRad(Vector2 pointA, Vector2 pointB) { return CalculateAngleRad(pointB - pointA); }
inline float CalculateAngleBetween2D(Vector2 pointA, Vector2 pointB) { return CalculateAngle(pointB - pointA); }

/// The rotation that points an object's x axis along the vector.
inline float LookTowards2D(Vector2 forward) { return CalculateAngle(forward); }
inline float LookTowards2D(Vector3 direction) { return CalculateAngle({direction.x, direction.y}); }

/// Within 0..360: a positive whole number of turns gives 360, any other 0, and so does an angle that is not finite.
inline float ClampAngle(float angle) {
  if (!std::isfinite(angle)) return 0;
  const float rest = std::fmod(angle, 360.0f);
  if (rest == 0) return angle > 0 ? 360.0f : 0.0f;
  return rest < 0 ? rest + 360 : rest;
}

}  // namespace RotationExtensions

}  // namespace tavrin
