#pragma once

#include <optional>
#include <span>
#include <vector>

#include "levels/model/rules.h"
#include "levels/proof/structure.h"

namespace tavrin::levels {

/// One ribbon drawn from its start to an exit, whatever lock lies on that.
struct Stroke {
  int ribbon;
  Path path;
  /// The swivels, by their cells, that stand vertical when it arrives.
  Mask verticalAfter;

  bool operator==(const Stroke&) const = default;
};

/// Whether each stroke is its ribbon's path of `solution`.
bool Follows(const Solution& solution, std::span<const Stroke> strokes);

/// The judge of exits: the game's own, or a stand-in for it.
class ExitCheck {
 public:
  virtual ~ExitCheck() = default;

  /// Judges the last stroke; it has accepted those before. If it accepts this one too, answers with every set of hints
  /// that it might then give, each with a path for every ribbon that is not drawn yet.
  virtual std::optional<std::vector<Solution>> Judge(std::span<const Stroke> strokes) = 0;
};

/// Puts before `check` every path to an exit that the move rules allow, for every ribbon, with the swivels left in
/// every way, and goes on from each that it accepts. It is a trap if the hints that follow an accepted stroke cannot be
/// drawn to clear the level, or if the last stroke does not clear it.
Flaw FindTrap(const Puzzle& puzzle, ExitCheck& check);

/// The same, far quicker, for the worst exit check that its looser rules allow: it accepts every path of a cover under
/// those rules, and may hint at any cover that is left. A level that passes does not depend on the order in which the
/// game searches.
Flaw FindTrapForAnyExitCheck(const Puzzle& puzzle);

}  // namespace tavrin::levels
