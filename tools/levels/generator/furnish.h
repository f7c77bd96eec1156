#pragma once

#include "levels/model/dice.h"
#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// Puts pieces round a puzzle's stored paths until it has at most `maxSolutions`, and takes away those that are idle.
/// False if it then has not exactly these mechanics, is cluttered, or could trap the player.
bool Furnish(Puzzle& puzzle, MechanicSet mechanics, int maxSolutions, Dice& dice);

}  // namespace tavrin::levels
