/*
 * Converts between orientations, unit vectors and flag sets. A vector that gives no usable axis is
 * refused with an exception.
 */
#include "core/grid/orientation.h"

#include <stdexcept>

#include "core/data/printing.h"

namespace tavrin {

Vector2Int OrientationExtensions::ToVectorInt(Orientation orientation, bool positiveAxis) {
  const int sign = positiveAxis ? 1 : -1;
  // One component is always 0: `Vertical` with `positiveAxis` false gives (0, -1).
  return {orientation == Orientation::Horizontal ? sign : 0, orientation == Orientation::Vertical ? sign : 0};
}

Orientation OrientationExtensions::ToOrientation(Vector2Int vector) {
  // Only builds the exception; the checks below throw it, so the text is formatted just on
  // failure.
  const auto refusal = [&](const char* why) {
    return std::invalid_argument(
        fmt::format("Cannot convert to Orientation as provided vector ({}) is {}.", vector, why));
  };
  const auto isLong = [](int component) { return component < -1 || component > 1; };
  // Both must be long to be refused: (2, 3) throws, but (5, 1) passes.
  if (isLong(vector.x) && isLong(vector.y)) throw refusal("not normalized");
  if (vector.x == 0 && vector.y == 0) throw refusal("zero");
  // Unlike `ToDirection`, this does not compare lengths: (1, 4) is `Horizontal`.
  return vector.x != 0 ? Orientation::Horizontal : Orientation::Vertical;
}

std::vector<Orientation> OrientationFlagExtensions::ToOrientation(OrientationFlag flag) {
  std::vector<Orientation> list;
  ToOrientation(flag, list);
  return list;
}

std::vector<Orientation>& OrientationFlagExtensions::ToOrientation(OrientationFlag flag,
                                                                   std::vector<Orientation>& list) {
  list.clear();
  for (const auto& entry : kEnumNames<Orientation>) {
    if (HasOrientation(flag, entry.value)) list.push_back(entry.value);
  }
  return list;
}

}  // namespace tavrin
