#pragma once

#include <vector>

#include "levels/model/puzzle.h"

namespace tavrin::levels {

using Canon = std::vector<int>;

/// Equal for two puzzles exactly when the player sees one as the other turned, mirrored or recoloured.
Canon CanonOf(const Puzzle& puzzle);

/// The same for the stored paths alone: equal for puzzles that put other pieces round one answer.
Canon CanonOfAnswer(const Puzzle& puzzle);

}  // namespace tavrin::levels
