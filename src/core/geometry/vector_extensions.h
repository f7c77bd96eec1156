#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/vector.h"

namespace tavrin {

/// Copies of vectors with some components replaced or shifted.
namespace VectorExtensions {

using Part = std::optional<float>;

[[nodiscard]] inline Vector2 SetVector2(Vector2 v, Part x = {}, Part y = {}) {
  return {x.value_or(v.x), y.value_or(v.y)};
}
[[nodiscard]] inline Vector3 SetVector3(Vector3 v, Part x = {}, Part y = {}, Part z = {}) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
[[nodiscard]] inline Vector2 AddVector2(Vector2 v, Part x = {}, Part y = {}) { return v + SetVector2({}, x, y); }
[[nodiscard]] inline Vector3 AddVector3(Vector3 v, Part x = {}, Part y = {}, Part z = {}) {
  return v + SetVector3({}, x, y, z);
}

[[nodiscard]] inline Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
[[nodiscard]] inline Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }
[[nodiscard]] inline Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
[[nodiscard]] inline Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
[[nodiscard]] inline Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }

template <class V>
[[nodiscard]] V AddX(V v, float amount) {
  return SetX(v, v.x + amount);
}
template <class V>
[[nodiscard]] V AddY(V v, float amount) {
  return SetY(v, v.y + amount);
}
[[nodiscard]] inline Vector3 AddZ(Vector3 v, float amount) { return SetZ(v, v.z + amount); }

/// The cosine of the angle between them; 0 if either has no length.
inline float NormalizedDot(Vector2 a, Vector2 b) { return glm::dot(Normalized(a), Normalized(b)); }

/// Keeps the component of larger magnitude and zeroes the other; x wins a tie.
template <class T>
glm::vec<2, T> KeepMaxElement(glm::vec<2, T> a) {
  const bool keepX = std::abs(static_cast<double>(a.x)) >= std::abs(static_cast<double>(a.y));
  return {keepX ? a.x : T{}, keepX ? T{} : a.y};
}

inline Vector2Int ClampedNormalize(Vector2Int a) { return glm::clamp(a, -1, 1); }

}  // namespace VectorExtensions

}  // namespace tavrin
