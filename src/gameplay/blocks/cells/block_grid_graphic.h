#pragma once

#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

class Animator;

/// Marks its cell while the dragged head is next to it and may neither enter it nor back onto it.
class BlockGridGraphicBlocked final : public Component, public IReset {
 public:
  explicit BlockGridGraphicBlocked(Animator& animator) : animator(animator) {}

  void Init(const IBlock& block);
  void ResetObject() override;
  bool IsShown() const;

 private:
  void RibbonDragging(IRibbon& ribbon, const Finger& finger);
  void RibbonMoved(IRibbon& ribbon);
  void DraggingStopped();
  void ForceUpdate(Vector2Int position);
  void UpdateState();

  Animator& animator;
  Vector2Int cell;
  IRibbon* draggingRibbon = nullptr;
};

/// The tile of a cell, with its marks.
class BlockGridGraphic final : public BaseBlockMechanics, public IBlockErrorAnimator {
 public:
  struct Config {
    SpriteRenderer* tile = nullptr;
    Animator* animator = nullptr;
    Animator* errorAnimator = nullptr;
    BlockGridGraphicBlocked* blockAnimator = nullptr;
  };

  explicit BlockGridGraphic(Config config) : config(config) {}

  void Init(IBlock& owner);
  void ResetObject() override;
  void ToggleErrorAnimation(bool value) override;

  bool ShowsError() const;
  bool ShowsBlocked() const { return config.blockAnimator->IsShown(); }

 private:
  void RibbonMoved(const RibbonMoveData& data);

  Config config;
};

Template<BlockGridGraphic> BlockGridGraphicTemplate();

}  // namespace tavrin
