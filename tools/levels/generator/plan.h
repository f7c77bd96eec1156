#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game/challenges.h"
#include "core/game/level_identity.h"
#include "levels/generator/recipe.h"

namespace tavrin::levels {

/// A level of a normal pack.
struct Place {
  int packIndex;
  int levelIndex;

  auto operator<=>(const Place&) const = default;
};

/// Where each mechanic is met first.
using FirstAppearances = std::map<Mechanic, Place>;

/// The levels of one file: a pack, or a pool.
struct Shelf {
  enum class Kind { Pack, SchemePack, InfinitePool, ChallengePool };

  Kind kind;
  std::string name;
  /// One for each level. Those of a scheme's pool agree in their window and their number of ribbons.
  std::vector<Recipe> recipes;
  /// Empty in a plan.
  std::vector<RatedPuzzle> levels;

  /// Of a pack.
  PackDifficulty packDifficulty = PackDifficulty::Normal;
  /// How many levels a scheme pack draws from its pool.
  int picks = 0;
  /// Of a challenge pool.
  TimedChallengeMode mode = TimedChallengeMode::None;
  ChallengeDifficulty challengeDifficulty = ChallengeDifficulty::None;

  bool IsPack() const { return kind == Kind::Pack || kind == Kind::SchemePack; }
};

/// The recipes of every level that ships. The normal packs come first, in their order.
std::vector<Shelf> PlanLevels(const FirstAppearances& firstAppearances);

}  // namespace tavrin::levels
