#pragma once

#include "gameplay/board/block_mechanic.h"
#include "gameplay/level/level_clear_condition.h"

namespace tavrin {

class Animator;
class DoubleOverlapDot;

/// A dot for one of the two ways over a crossing. No setup step places one, and nothing covers it: on a board it would
/// keep the level from being cleared.
class BridgeDot : public Component,
                  public virtual IBlockMechanic,
                  public ILevelClearCondition,
                  public IBlockErrorAnimator,
                  public IReset {
 public:
  /// The animator has the flags "Covered", "Overlapped" and "Error".
  explicit BridgeDot(Animator& animator) : animator(animator) {}

  void Init(DoubleOverlapDot& crossing);
  void ResetObject() override { overlapped = false; }
  void Disable() override { ResetObject(); }

  IBlock* GetBlock() const override;
  bool Covered() const { return covered; }
  bool TestLevelClearedCondition() const override { return overlapped; }
  void ToggleErrorAnimation(bool value) override;
  void StartSpawnAnimation() { GetObject().SetActive(false); }
  void EndSpawnAnimation() { GetObject().SetActive(true); }

 protected:
  virtual void UpdateRenderer();

 private:
  Animator& animator;
  DoubleOverlapDot* bridge = nullptr;
  bool covered = false;
  bool overlapped = false;
};

class BridgeTopDot final : public BridgeDot {
 public:
  using BridgeDot::BridgeDot;
};

/// While it is covered, it shows the colour of the ribbon that came first.
class BridgeBottomDot final : public BridgeDot {
 public:
  BridgeBottomDot(Animator& animator, SpriteRenderer& coveredDot) : BridgeDot(animator), coveredDot(coveredDot) {}

 private:
  void UpdateRenderer() override;

  SpriteRenderer& coveredDot;
};

}  // namespace tavrin
