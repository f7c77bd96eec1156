#pragma once

#include "core/data/enum_names.h"
#include "engine/math/vector.h"

namespace tavrin {

/// A set of the nine cells around and including a cell.
enum class SurroundingMask {
  None = 0,
  TopLeft = 2,
  Top = 4,
  TopRight = 8,
  Left = 16,
  Center = 32,
  Right = 64,
  BottomLeft = 128,
  Bottom = 256,
  BottomRight = 512,
};
TAVRIN_FLAG_OPERATORS(SurroundingMask)

/// The bit of the cell at `offset`, whose components are -1, 0 or 1.
inline SurroundingMask SurroundingAt(Vector2Int offset) {
  return SurroundingMask(1 << (1 + 3 * (1 - offset.y) + (offset.x + 1)));
}

}  // namespace tavrin
