/*
 * Moves objects along curves by running a tween from 0 to 1 and placing the object at the curve's
 * point for each value.
 */
#include "core/animation/bezier.h"

namespace tavrin {

Tween BeizerCurve::TweenBeizerMove(Object& object, Easing ease, float duration, Vector2 start, Vector2 end,
                                   Vector2 pivot) {
  // The points are copied because the callback outlives this call; the object is held by
  // reference.
  return Tween::Value(&object, 0.0f, 1.0f, {duration, std::move(ease)},
                      [&object, start, end, pivot](float t) { object.SetPosition(Calculate(start, end, pivot, t)); });
}

Vector2 CubicBezier::Calculate(const CubicBeizerPoint& point, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  // The weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return u * u * u * point.startPoint + 3 * u * u * t * point.controlPoint1 + 3 * u * t * t * point.controlPoint2 +
         t * t * t * point.endPoint;
}

Tween CubicBezier::TweenBeizerMove(Object& object, float duration, const CubicBeizerPoint& point, Easing ease) {
  return Tween::Value(&object, 0.0f, 1.0f, {duration, std::move(ease)},
                      [&object, point](float t) { object.SetPosition(Calculate(point, t)); });
}

}  // namespace tavrin
