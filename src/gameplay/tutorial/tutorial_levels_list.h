#pragma once

#include <algorithm>
#include <vector>

#include "core/game/level_identity.h"

namespace tavrin {

/// The levels of the campaign that teach the game.
struct TutorialLevelsList {
  struct TutorialLevel {
    int packIndex = 0;
    int levelIndex = 0;

    bool operator==(const TutorialLevel&) const = default;
  };

  /// From `assets/tuning/tutorial_levels.json`.
  static TutorialLevelsList Load();

  bool IsTutorial(int packIndex, int levelIndex) const {
    return std::ranges::count(levels, TutorialLevel{packIndex, levelIndex}) > 0;
  }
  bool IsTutorial(const LevelInformation& level) const { return IsTutorial(level.packIndex, level.levelIndex); }

  std::vector<TutorialLevel> levels;
};

}  // namespace tavrin
