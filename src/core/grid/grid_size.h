#pragma once

#include "core/data/enum_names.h"
#include "engine/math/rect.h"

namespace tavrin {

/// Columns, then rows. Some code walks the sizes by their values, so the order is fixed.
enum class GridSize { _3_3, _3_4, _3_5, _3_6, _3_7, _4_3, _4_4, _4_5, _4_6, _4_7, _5_4, _5_5, _5_6, _5_7 };
TAVRIN_ENUM_NAMES(GridSize, _3_3, _3_4, _3_5, _3_6, _3_7, _4_3, _4_4, _4_5, _4_6, _4_7, _5_4, _5_5, _5_6, _5_7)

inline namespace GridSizeExtensions {

inline constexpr GridSize Smallest = GridSize::_3_3;
inline constexpr GridSize Largest = GridSize::_5_7;

/// (columns, rows). Throws for a value that is no size.
Vector2Int ToVector2Int(GridSize size);
int ToTotalPoints(GridSize size);
bool WithinGrid(GridSize size, Vector2Int point);
/// The box through the centres of the corner cells.
Rect GetBound(GridSize gridSize);
/// The size nearest to (columns, rows); a tie goes to the earlier one.
GridSize ClosetGridSize(Vector2 size);

}  // namespace GridSizeExtensions

}  // namespace tavrin
