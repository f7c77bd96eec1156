#pragma once

#include <ranges>

#include "core/geometry/vector_extensions.h"

namespace tavrin {

namespace VectorHelper {

/// The sign of each component.
inline Vector2Int Normalized(Vector2Int a) { return VectorExtensions::ClampedNormalize(a); }
inline Vector2 ToVector2(Vector2Int a) { return Vector2(a); }
inline Vector2 NormalizedVector2(Vector2Int a) { return tavrin::Normalized(Vector2(a)); }

/// The cells of a straight walk along the axis on which `end` is farther from `start`, without `start` itself.
inline auto MoveStraightTowards(Vector2Int start, Vector2Int end) {
  const Vector2Int delta = VectorExtensions::KeepMaxElement(end - start);
  return std::views::iota(0, std::abs(delta.x + delta.y)) |
         std::views::transform([start, step = Normalized(delta)](int done) { return start + step * (done + 1); });
}

}  // namespace VectorHelper

}  // namespace tavrin
