#pragma once

#include "levels/model/puzzle.h"
#include "state/levels/level.h"

namespace tavrin::levels {

Vector2Int ToPosition(Cell cell);
Cell ToCell(Vector2Int position);

/// The record must have passed the game's structural check. Throws if its board is larger than the largest.
Puzzle ToPuzzle(const Level& level);
Level ToLevel(const Puzzle& puzzle);

}  // namespace tavrin::levels
