#pragma once

#include "engine/math/vector.h"

namespace tavrin {

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin;

  /// Scales, then turns, then moves.
  static Affine From(Vector2 position, float degrees, Vector2 scale) {
    const Vector2 x = degrees == 0 ? Vector2(1, 0) : UnitVectorAt(degrees);
    return {x * scale.x, Vector2(-x.y, x.x) * scale.y, position};
  }

  Vector2 Vector(Vector2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vector2 Point(Vector2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }

  /// A map that flattens the plane has no inverse; it gives the one that takes every point to the origin.
  Affine Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// `inner` first, then `outer`.
  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
  }
  friend bool operator==(const Affine&, const Affine&) = default;
};

/// By how much `map` stretches lengths, taken over both axes.
inline float MeanScaleOf(const Affine& map) { return (glm::length(map.xAxis) + glm::length(map.yAxis)) / 2; }

}  // namespace tavrin
