#pragma once

#include <set>

#include "drive/driver.h"
#include "levels/proof/structure.h"
#include "platform/files/folders.h"
#include "state/levels/level.h"

namespace tavrin::levels {

/// The game itself, started without a window and past its splash screen, with levels played on its board by the calls
/// that a drag makes. It is the process's one run.
class GameBoard final : public Tracked {
 public:
  GameBoard();

  /// Builds the level afresh.
  void Start(const Level& record);
  /// Moves a ribbon that is on its start along the path. False, with the ribbon where it stopped, if a step is refused.
  bool Draw(int ribbon, const Path& path);
  /// Whether the exit check has accepted the ribbon.
  bool IsAccepted(int ribbon) const { return accepted.contains(level->ribbons[ribbon].color); }
  bool IsCleared() const;

 private:
  TemporaryFolder data;
  Driver driver;
  std::shared_ptr<const Level> level;
  std::set<RibbonColor> accepted;
};

/// Draws the stored paths in every order of the ribbons. In each order that the model allows, the game must take every
/// step, accept every exit and clear the level with the last; the other orders it must refuse.
Flaw FindPlayFlaw(const Level& level, GameBoard& board);

}  // namespace tavrin::levels
