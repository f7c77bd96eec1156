#pragma once

#include "core/grid/direction.h"

namespace tavrin {

enum class Orientation { Horizontal, Vertical };
TAVRIN_ENUM_NAMES(Orientation, Horizontal, Vertical)

enum class OrientationFlag { None = 0, Horizontal = 1, Vertical = 2 };
TAVRIN_FLAG_OPERATORS(OrientationFlag)

inline namespace OrientationExtensions {

inline constexpr int Count = 2;

Vector2Int ToVectorInt(Orientation orientation, bool positiveAxis = true);

constexpr Orientation Opposite(Orientation orientation) {
  return orientation == Orientation::Horizontal ? Orientation::Vertical : Orientation::Horizontal;
}
constexpr Orientation ToOrientation(Direction direction) {
  return IsHorizontal(direction) ? Orientation::Horizontal : Orientation::Vertical;
}
/// Horizontal whenever x is not 0. Throws for the zero vector, and when both components are beyond 1.
Orientation ToOrientation(Vector2Int vector);

}  // namespace OrientationExtensions

inline namespace OrientationFlagExtensions {

constexpr OrientationFlag ToFlag(Orientation orientation) {
  return OrientationFlag(1 << static_cast<int>(orientation));
}
[[nodiscard]] constexpr OrientationFlag AddOrientation(OrientationFlag flag, Orientation orientation) {
  return flag | ToFlag(orientation);
}
[[nodiscard]] constexpr OrientationFlag RemoveOrientation(OrientationFlag flag, Orientation orientation) {
  return flag & ~ToFlag(orientation);
}
constexpr bool HasOrientation(OrientationFlag flag, Orientation orientation) {
  return HasFlag(flag, ToFlag(orientation));
}

/// `Horizontal` first. The second form refills a list that the caller keeps.
std::vector<Orientation> ToOrientation(OrientationFlag flag);
std::vector<Orientation>& ToOrientation(OrientationFlag flag, std::vector<Orientation>& list);

}  // namespace OrientationFlagExtensions

}  // namespace tavrin
