#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "gameplay/solver/path_finder.h"

namespace tavrin {

class IRibbon;

/// The judge of exits: it accepts a ribbon only if the level can still be finished. It is also the source of hints.
class LevelSolution final : public Component, public virtual IReset {
 public:
  /// After the board is set up. The record must last until the level is reset.
  void Init(ILevelSave& save);
  void ResetObject() override;

  /// The way from that ribbon's start to an exit, both included: the stored one until the player has finished a ribbon
  /// in another way, and from then on the search's. Empty if there is none to show.
  std::vector<Vector2Int> GetRibbonSolution(RibbonColor color) const;
  bool UseCustomSolution() const { return useCustomSolution; }

 private:
  void LevelRestarted();
  void RibbonPositionChanged(IRibbon& ribbon);
  bool Search(const IRibbon& ribbon);
  IRibbonSave* FindStored(RibbonColor color) const;

  solver::PathFinder pathFinder;
  ILevelSave* levelSave = nullptr;
  bool useCustomSolution = false;
  /// The board as the last search was told of it.
  std::vector<Vector2Int> points;
  std::vector<Orientation> swivels;
};

}  // namespace tavrin
