#pragma once

#include "gameplay/solver/path_finder.h"
#include "levels/proof/traps.h"

namespace tavrin::levels {

/// The game's own solution finder as the judge of exits, with the hints that the game takes from it.
class GameExitCheck final : public ExitCheck {
 public:
  explicit GameExitCheck(const Level& level);

  std::optional<std::vector<Solution>> Judge(std::span<const Stroke> strokes) override;

 private:
  bool Accepts(const Stroke& stroke);

  const Level& level;
  Solution stored;
  solver::PathFinder finder;
  /// What the finder has accepted since it began the level.
  std::vector<Stroke> accepted;
};

}  // namespace tavrin::levels
