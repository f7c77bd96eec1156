#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace tavrin {

namespace NumberHelper {

/// Wraps `value` into `min`..`max`, both included; `min` if there is no such range.
constexpr int LoopInt(int value, int min, int max) {
  const std::int64_t period = std::int64_t{max} - min + 1;
  if (period <= 0) return min;
  return static_cast<int>(min + ((std::int64_t{value} - min) % period + period) % period);
}

/// Wraps `value` into `min`..`max`, where `max` is `min` again.
inline float LoopFloat(float value, float min, float max) {
  const float period = max - min;
  if (!(period > 0) || !std::isfinite(value)) return min;
  const float rest = std::fmod(value - min, period);
  return min + (rest < 0 ? rest + period : rest);
}

/// How far `value` is from `min` to `max`, times `number`, not clamped. An empty range gives 0.
constexpr float Map(float number, float value, float min, float max) {
  return max == min ? 0 : (value - min) / (max - min) * number;
}
constexpr float Map(float number, float value, float max) { return Map(number, value, 0, max); }
constexpr float Map(float value, float max) { return Map(1, value, 0, max); }

inline float CalculateAngle(Vector2 dir, bool inDegree) { return inDegree ? AngleOf(dir) : std::atan2(dir.y, dir.x); }

}  // namespace NumberHelper

}  // namespace tavrin
