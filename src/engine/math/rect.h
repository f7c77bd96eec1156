/*
 * Plain geometry on two corners, which nothing here puts in order, so a rectangle may be inside
 * out and then counts as empty.
 */
#pragma once

#include "engine/math/vector.h"

namespace tavrin {

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
  Vector2 min;
  Vector2 max;

  static Rect Around(Vector2 center, Vector2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  // Negated so that a NaN corner counts as empty too.
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  bool Contains(Vector2 point) const {
    // The upper edges are left out, so a point on the border of two neighbours belongs to one.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  // For rectangles that lie apart, min ends up beyond max, which `Overlaps` reads as empty.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vector2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tavrin
