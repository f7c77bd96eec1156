#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/math/vector.h"

namespace tavrin {

/// The square cells in which a frame's changes are marked and its hidden pixels are kept: at least 8 pixels a side, so
/// that each cell splits into eight by eight blocks of whole pixels, and at most about 128 cells along the longer side.
struct CellGrid {
  /// In pixels.
  int side = 8;
  Vector2Int count{};

  static CellGrid Over(Vector2Int picture) {
    CellGrid grid;
    grid.side = std::max(8, (std::max(picture.x, picture.y) + 127) / 128);
    grid.count = (picture + grid.side - 1) / grid.side;
    return grid;
  }
  std::size_t CellCount() const { return static_cast<std::size_t>(count.x) * count.y; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * count.x + x; }
};

}  // namespace tavrin
