#pragma once

#include "gameplay/board/block_mechanic.h"
#include "gameplay/level/level_clear_condition.h"

namespace tavrin {

/// The cell has to be covered for the level to be won.
class BlockOverlappedTest final : public BaseBlockMechanics,
                                  public IBlockRibbonEventReceiver,
                                  public ILevelClearCondition {
 public:
  void ResetObject() override;

  void RibbonAddedBlock(IRibbon&) override { ++ribbonOverlapping; }
  void RibbonRemovedBlock(IRibbon&) override { ribbonOverlapping = std::max(ribbonOverlapping - 1, 0); }
  bool TestLevelClearedCondition() const override { return ribbonOverlapping > 0; }

 private:
  int ribbonOverlapping = 0;
};

/// The hedge that fills a hole in the board.
class EmptyBlock final : public GraphicalBlockMechanicBase, public ILocalRibbonBlocker {
 public:
  explicit EmptyBlock(SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}

  bool ShouldBlock(const IRibbon&, Vector2Int, Vector2Int) const override { return true; }
  void StartSpawnAnimation() override { PlayRendererSpawnAnimation(spriteRenderer); }
  void EndSpawnAnimation() override {}

 private:
  SpriteRenderer& spriteRenderer;
};

Template<EmptyBlock> EmptyBlockTemplate();

}  // namespace tavrin
