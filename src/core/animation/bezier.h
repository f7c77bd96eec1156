#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace tavrin {

// `Calculate` limits `t` to 0..1. A move sets the object's world position, from its first update on.

namespace BeizerCurve {

/// For `Vector2` and `Vector3`.
template <class V>
V Calculate(V start, V end, V pivot, float t) {
  t = Clamp01(t);
  return Lerp(Lerp(start, pivot, t), Lerp(pivot, end, t), t);
}

Tween TweenBeizerMove(Object& object, Easing ease, float duration, Vector2 start, Vector2 end, Vector2 pivot);
inline Tween TweenBeizerMove(Object& object, float duration, Vector2 start, Vector2 end, Vector2 pivot) {
  return TweenBeizerMove(object, Ease::Unset, duration, start, end, pivot);
}

}  // namespace BeizerCurve

struct CubicBeizerPoint {
  Vector2 startPoint;
  Vector2 controlPoint1;
  Vector2 controlPoint2;
  Vector2 endPoint;
};

namespace CubicBezier {

Vector2 Calculate(const CubicBeizerPoint& point, float t);
Tween TweenBeizerMove(Object& object, float duration, const CubicBeizerPoint& point, Easing ease = Ease::Unset);

}  // namespace CubicBezier

}  // namespace tavrin
