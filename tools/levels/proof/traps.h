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
  /// The swivels, by their cells, that the player has left standing vertical when the stroke begins.
  Mask vertical;
};

/// The judge of exits: the game's own, or a stand-in for it.
class ExitCheck {
 public:
  virtual ~ExitCheck() = default;

  /// Judges the last stroke; it has accepted those before. If it accepts this one too, answers with every set of hints
  /// that it might then give, each with a path for every ribbon that is not drawn yet.
  virtual std::optional<std::vector<Solution>> Judge(std::span<const Stroke> strokes) = 0;
};

/// The most covers under the exit check's rules that a level may have. Each is a case to prove.
constexpr int kMaxLooseCovers = 200;

/// Plays every stroke that `check` could accept, in every order and with the swivels left in every way. It is a trap
/// if the hints that follow an accepted stroke cannot be drawn to clear the level, or the last one does not clear it.
///
/// The strokes tried are those that leave a cover under the exit check's own, looser rules: it accepts no others.
Flaw FindTrap(const Puzzle& puzzle, ExitCheck& check);

/// The same for the worst exit check that those rules allow: it accepts all it can and may hint at any cover that is
/// left. A level that passes this does not depend on the order in which the game searches.
Flaw FindTrapForAnyExitCheck(const Puzzle& puzzle);

}  // namespace tavrin::levels
