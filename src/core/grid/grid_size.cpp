/*
 * Answers questions about a `GridSize` from one table of columns and rows. The table is indexed by
 * the enum's value, so its rows must stay in the enum's order.
 */
#include "core/grid/grid_size.h"

#include <limits>

namespace tavrin {
namespace {

// clang-format off
constexpr std::array<std::pair<int, int>, 14> kGridSizeToVector2{{
    {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},
    {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7},
            {5, 4}, {5, 5}, {5, 6}, {5, 7}}};
// clang-format on

}  // namespace

Vector2Int GridSizeExtensions::ToVector2Int(GridSize size) {
  // A negative value becomes a huge index in the cast, so `at` throws for it too.
  const auto [columns, rows] = kGridSizeToVector2.at(static_cast<std::size_t>(size));
  return {columns, rows};
}

int GridSizeExtensions::ToTotalPoints(GridSize size) {
  const Vector2Int cells = ToVector2Int(size);
  return cells.x * cells.y;
}

bool GridSizeExtensions::WithinGrid(GridSize size, Vector2Int point) {
  const Vector2Int cells = ToVector2Int(size);
  return point.x >= 0 && point.x < cells.x && point.y >= 0 && point.y < cells.y;
}

// Cell centres lie on whole coordinates from 0, so 3 columns and 4 rows span only 2 by 3.
Rect GridSizeExtensions::GetBound(GridSize gridSize) { return {{0, 0}, Vector2(ToVector2Int(gridSize) - 1)}; }

GridSize GridSizeExtensions::ClosetGridSize(Vector2 size) {
  GridSize best = Smallest;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& entry : kEnumNames<GridSize>) {
    const float distance = glm::distance(Vector2(ToVector2Int(entry.value)), size);
    // Strictly less, so (3, 3.5), which is 0.5 from both `_3_3` and `_3_4`, gives `_3_3`.
    if (distance < bestDistance) {
      best = entry.value;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace tavrin
