#pragma once

#include <vector>

#include "engine/animation/animator_parameter.h"
#include "gameplay/board/block_mechanic.h"
#include "ui/haptics/haptic.h"

namespace tavrin {

class Animator;
class AudioSource;
class Collider;

/// A tunnel on a cell that two paths may share. The move rules decide how; this is its mark and its look.
class DoubleOverlapDot final : public BaseBlockMechanics, public IBlockRibbonEventReceiver, public ICrossing {
 public:
  static constexpr AnimatorParameter BOUNCE{"Bounce"};
  static constexpr AnimatorParameter OVERLAPPING{"Overlapping"};

  struct Config {
    Animator* stateAnimator = nullptr;
    AudioSource* bounceSound = nullptr;
    SpriteRenderer* tunnelBottom = nullptr;
    SpriteRenderer* tunnelBase = nullptr;
    SpriteRenderer* tunnelTop = nullptr;
    Haptic firstOverlap{HapticPreset::LightImpact};
    Haptic secondOverlap{HapticPreset::MediumImpact};
    /// Whatever enters it makes the tunnel bounce.
    Collider* bounceTrigger = nullptr;
  };

  explicit DoubleOverlapDot(Config config) : config(config) {}

  void Init(IBlock& owner);
  void ResetObject() override;
  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;

 private:
  void OnCreated() override;
  void SetLayering();
  void RibbonStartedDragging();
  void RibbonStoppedDragging();
  void RibbonPosChanged(IRibbon& ribbon);
  void Bounce();

  Config config;
  int overlaps = 0;
  std::vector<const IRibbon*> ribbonHeadOverlapping;
};

Template<DoubleOverlapDot> DoubleOverlapDotTemplate();

}  // namespace tavrin
