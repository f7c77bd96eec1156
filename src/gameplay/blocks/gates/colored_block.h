/*
 * Holds a colour and a count of covering paths, and meets the board through two interfaces: one is
 * asked whether a step is refused, the other is told when a path is added or removed.
 */
#pragma once

#include "engine/input/finger.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/block_mechanic.h"

namespace tavrin {

class AudioSource;

namespace BlockMechanics {

/// A cell that the ribbon of its colour may not use, so that another has to cover it.
class ColoredBlock final : public BaseBlockMechanics, public ILocalRibbonBlocker, public IBlockRibbonEventReceiver {
 public:
  // Public because the template, a free function, names it in the controller's transitions.
  static constexpr AnimatorParameter kSameColor{"SameColor"};

  struct Config {
    Animator* animator = nullptr;
    RibbonLivery livery;
    AudioSource* coveredSound = nullptr;
  };

  explicit ColoredBlock(Config config) : config(std::move(config)) {}

  void Init(IBlock& owner, RibbonColor color);
  void ResetObject() override;

  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;

  RibbonColor BlockColor() const { return blockColor; }
  int Overlaps() const { return overlaps; }

 private:
  void SetOverlaps(int count);
  void RibbonDown(IRibbon& ribbon, const Finger& finger);
  void RibbonUp();

  Config config;
  // None until Init, and again after ResetObject.
  RibbonColor blockColor = RibbonColor::None;
  // Change it through SetOverlaps, which keeps the animator's flag in step with the count.
  int overlaps = 0;
};

}  // namespace BlockMechanics

Template<BlockMechanics::ColoredBlock> ColoredBlockTemplate();

}  // namespace tavrin
