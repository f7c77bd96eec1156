#pragma once

#include "engine/math/vector.h"

namespace tavrin {

using Vector3Int = glm::ivec3;

/// A box of whole units, from `position` to `position + size`.
struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  Vector3Int Min() const { return glm::min(position, position + size); }
  Vector3Int Max() const { return glm::max(position, position + size); }

  friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

inline namespace BoundIntExtensions {

/// Grows `bound` until the point lies in it or on a corner.
inline BoundsInt& Encapsulate(BoundsInt& bound, Vector3Int position) {
  const Vector3Int min = glm::min(bound.Min(), position);
  return bound = {min, glm::max(bound.Max(), position) - min};
}
inline BoundsInt& Encapsulate(BoundsInt& bound, Vector2Int position) {
  return Encapsulate(bound, Vector3Int(position, 0));
}

}  // namespace BoundIntExtensions

}  // namespace tavrin
