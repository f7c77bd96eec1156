#pragma once

#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// The work of a solver that makes the forced moves as a person would, and guesses only when none is left.
struct Effort {
  /// Forced moves that show at a ribbon's head.
  int plainMoves = 0;
  /// Looks over the whole board, when the heads show nothing, that found something forced.
  int surveys = 0;
  /// Guesses that were followed until they failed, and so settled a move.
  int trials = 0;
  /// The links that were open to choose from for those guesses, and the track laid before they failed.
  int trialChoices = 0;
  int trialMoves = 0;
  /// Guesses made although no single one could be seen to fail.
  int leaps = 0;
  /// Guesses that could not go wrong: there is a solution either way.
  int freeChoices = 0;

  /// The level's difficulty number, from 1 up.
  int Difficulty() const;
};

/// The puzzle's stored solution must be one.
Effort MeasureEffort(const Puzzle& puzzle);

}  // namespace tavrin::levels
