#pragma once

#include "state/levels/level.h"

namespace tavrin {

/// The largest board, with four ribbons that each pick up four passengers.
inline Level BusiestBoard() {
  Level level;
  for (int index = 0; index < 4; ++index) {
    // The first three go along one row and back along the next. The last has the top row.
    const int row = index * 2;
    const bool returns = index < 3;
    RibbonSaveClass ribbon{.color = RibbonColor(index + 1),
                           .startDirection = Direction::Left,
                           .exitDirection = returns ? Direction::Left : Direction::Right};
    for (int x = 0; x < 5; ++x) ribbon.points.push_back({x, row});
    for (int x = 4; returns && x >= 0; --x) ribbon.points.push_back({x, row + 1});
    for (const Vector2Int& point : ribbon.points) level.blocks.push_back({point});
    for (int x = 1; x < 5; ++x) level.coloredDots.push_back({{x, row}, ribbon.color});
    level.ribbons.push_back(ribbon);
  }
  return level;
}

}  // namespace tavrin
