#pragma once

#include <functional>
#include <string>

#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// The fourteen boards that the game's camera knows.
std::vector<BoardSize> AllBoardSizes();

/// Difficulty numbers, both ends included.
struct DifficultyWindow {
  int easiest;
  int hardest;

  bool Holds(int difficulty) const { return easiest <= difficulty && difficulty <= hardest; }
  auto operator<=>(const DifficultyWindow&) const = default;
};

/// What one generated level should be like.
struct Recipe {
  std::string seed;
  /// Gives way to the nearest sizes if no level is found on it.
  BoardSize size;
  int ribbons;
  MechanicSet mechanics;
  int maxSolutions;
  DifficultyWindow window;
};

/// A level with its measured difficulty.
struct RatedPuzzle {
  Puzzle puzzle;
  int difficulty = 0;
};

/// The first level, of the series that the recipe's seed gives, that meets the recipe and that `isNew` lets pass.
/// If there is none, it does with a mechanic less; it throws when only the passengers are left.
RatedPuzzle Cook(const Recipe& recipe, const std::function<bool(const Puzzle&)>& isNew);

}  // namespace tavrin::levels
