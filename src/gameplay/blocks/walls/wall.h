/*
 * Declares the wall that treats all colours alike, pairing the rule that blocks steps with the
 * graphic that draws its sides.
 */
#pragma once

#include "gameplay/blocks/walls/wall_graphic.h"
#include "gameplay/board/block_mechanic.h"

namespace tavrin {
namespace BlockMechanics {

/// Stops every ribbon at the closed sides of its cell, going in or out.
class Wall final : public GraphicalBlockMechanicBase, public ILocalRibbonBlocker, public IWall {
 public:
  explicit Wall(const WallGraphic::Sides& sides) : graphic(sides) {}

  void Init(IBlock& owner, DirectionFlag blocked);
  // Needs Init first, which gives the graphic the block and the wall that it reads here.
  void SetGraphic() { graphic.UpdateGraphics(); }
  void ResetObject() override;

  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  void StartSpawnAnimation() override;
  void EndSpawnAnimation() override;

  Vector2Int GridPosition() const override { return Cell(); }
  DirectionFlag BlockedDirections() const override { return blockedDirections; }
  Color GetColor() const override;

 private:
  // Holds a pointer to this wall from Init on, and asks it for the closed sides.
  WallGraphic graphic;
  DirectionFlag blockedDirections = DirectionFlag::None;
};

}  // namespace BlockMechanics

Template<BlockMechanics::Wall> WallTemplate();

}  // namespace tavrin
