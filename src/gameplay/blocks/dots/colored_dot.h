#pragma once

#include "gameplay/blocks/appearing_mechanic.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/level/input_receiver.h"

namespace tavrin {

class AudioSource;
class ParticleSystemTargetObject;

namespace BlockMechanics {

/// A passenger. Only the ribbon of its colour may enter its cell, and takes it into the next free carriage.
class ColoredDot final : public AppearingBlockMechanic,
                         public IBlockRibbonEventReceiver,
                         public ILocalRibbonBlocker,
                         public IBlockErrorAnimator,
                         public IInputReceiver {
 public:
  /// Numbers that set the passengers' fidgeting out of step.
  static constexpr AnimatorParameter kIdleOffset{"IdleOffset"};
  static constexpr AnimatorParameter kOtherOffset{"OtherOffset"};

  struct Config {
    Animator* animator = nullptr;
    /// Of its tap collider.
    LayerMask layerMask = 0;
    AudioSource* pickupSound = nullptr;
    RibbonLivery livery;
    SortingGroup* sortingGroup = nullptr;
    /// The stars that fly to its carriage.
    ParticleSystem* pickupParticles = nullptr;
    ParticleSystemTargetObject* targetParticles = nullptr;
  };

  explicit ColoredDot(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  void Init(IBlock& owner, RibbonColor ribbonColor);
  void ResetObject() override;
  void EndSpawnAnimation() override;

  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;
  void ToggleErrorAnimation(bool value) override;

  bool Active() const override { return GetBlock() != nullptr; }
  int Priority() const override { return -10; }
  void OnFingerDown(const Finger& finger) override;

  RibbonColor Color() const { return color; }
  /// How many passengers of its colour are on board.
  int CarriageUsed() const { return carriageUsed; }
  bool IsOverlapped() const { return isOverlapped; }

 private:
  void OnLateUpdate() override;
  void SetOverlapped(bool value);
  void RibbonDown(IRibbon& ribbon, const Finger& finger);
  void RibbonUp();
  void SimPickedUp(RibbonColor passenger, int index);
  void SimReleased(RibbonColor passenger, int index);

  Config config;
  RibbonColor color = RibbonColor::None;
  int carriageUsed = 0;
  bool isOverlapped = false;
};

}  // namespace BlockMechanics

Template<BlockMechanics::ColoredDot> ColoredDotTemplate();

}  // namespace tavrin
