#pragma once

#include "levels/model/dice.h"
#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// The blocks of a board of exactly this size: a rectangle with corners cut and notches bitten out of it, nearly always
/// symmetric. It has holes exactly if asked; every size has room for one.
Mask DrawOutline(BoardSize size, bool holes, Dice& dice);

}  // namespace tavrin::levels
