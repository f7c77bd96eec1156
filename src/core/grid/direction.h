#pragma once

#include <vector>

#include "core/data/enum_names.h"
#include "engine/math/vector.h"

namespace tavrin {

enum class Direction { Up, Down, Left, Right };
TAVRIN_ENUM_NAMES(Direction, Up, Down, Left, Right)

inline constexpr std::array kDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

enum class DirectionFlag { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };
TAVRIN_FLAG_OPERATORS(DirectionFlag)

inline namespace DirectionExtensions {

inline constexpr int Count = 4;

/// The offset to the neighbouring cell; y runs up.
inline Vector2Int ToVectorInt(Direction direction) {
  switch (direction) {
    case Direction::Up:
      return {0, 1};
    case Direction::Down:
      return {0, -1};
    case Direction::Left:
      return {-1, 0};
    case Direction::Right:
      return {1, 0};
  }
  return {0, 0};
}
inline Vector2 ToVector2(Direction direction) { return Vector2(ToVectorInt(direction)); }

/// The direction of the larger component; x wins a tie, and the zero vector gives `Up`.
Direction ToDirection(Vector2Int direction);
inline Direction Opposite(Direction direction) { return ToDirection(-ToVectorInt(direction)); }

constexpr bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }
constexpr bool IsHorizontal(Direction direction) {
  return direction == Direction::Left || direction == Direction::Right;
}

}  // namespace DirectionExtensions

inline namespace DirectionFlagExtensions {

constexpr DirectionFlag ToFlag(Direction direction) { return DirectionFlag(1 << static_cast<int>(direction)); }
[[nodiscard]] constexpr DirectionFlag AddDirection(DirectionFlag flag, Direction dir) { return flag | ToFlag(dir); }
[[nodiscard]] constexpr DirectionFlag RemoveDirection(DirectionFlag flag, Direction dir) { return flag & ~ToFlag(dir); }
constexpr bool HasDirection(DirectionFlag flag, Direction dir) { return HasFlag(flag, ToFlag(dir)); }

/// In the order of `Direction`. The second form refills a list that the caller keeps.
std::vector<Direction> ToDirections(DirectionFlag flag);
std::vector<Direction>& ToDirections(DirectionFlag flag, std::vector<Direction>& directionList);

}  // namespace DirectionFlagExtensions

}  // namespace tavrin
