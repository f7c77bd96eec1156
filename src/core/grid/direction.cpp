/*
 * Converts grid offsets and flag sets to `Direction` values. The list-returning form delegates to
 * the refilling one, so both give the same order.
 */
#include "core/grid/direction.h"

#include "core/geometry/vector_extensions.h"

namespace tavrin {

Direction DirectionExtensions::ToDirection(Vector2Int direction) {
  const Vector2Int kept = VectorExtensions::KeepMaxElement(direction);
  // At most one component is left by now: (-3, 2) became (-3, 0) and gives `Left`, while (2, -5)
  // became (0, -5) and gives `Down`.
  if (kept.x != 0) return kept.x > 0 ? Direction::Right : Direction::Left;
  return kept.y < 0 ? Direction::Down : Direction::Up;
}

std::vector<Direction> DirectionFlagExtensions::ToDirections(DirectionFlag flag) {
  std::vector<Direction> directions;
  ToDirections(flag, directions);
  return directions;
}

std::vector<Direction>& DirectionFlagExtensions::ToDirections(DirectionFlag flag,
                                                              std::vector<Direction>& directionList) {
  directionList.clear();
  for (const Direction direction : kDirections) {
    if (HasDirection(flag, direction)) directionList.push_back(direction);
  }
  return directionList;
}

}  // namespace tavrin
