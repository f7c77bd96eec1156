#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace tavrin {

/// The world is flat: x runs right, y up, and angles are degrees anticlockwise from the x axis.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// The nearest integer, halves to even. Saturates far outside any board, and gives 0 for a NaN.
inline int RoundToInt(float value) {
  constexpr float kLimit = 2e9f;
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}
inline Vector2Int RoundToInt(Vector2 value) { return {RoundToInt(value.x), RoundToInt(value.y)}; }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that an ease may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// How far `value` lies from `from` towards `to`, within 0..1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float SquaredLength(Vector2 vector) { return glm::dot(vector, vector); }

/// The unit vector along `vector`, or zero when it has no length to speak of.
inline Vector2 Normalized(Vector2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector2();
}

inline Vector2 UnitVectorAt(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

/// Within -180..180.
inline float AngleOf(Vector2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

}  // namespace tavrin
