#pragma once

#include "gameplay/board/block_mechanic.h"

namespace tavrin {

class Animator;

/// A mechanic that is hidden during the level's start animation and appears at its end, when its animator's "Shown"
/// is set.
class AppearingBlockMechanic : public GraphicalBlockMechanicBase {
 public:
  void Init(IBlock& owner);
  void StartSpawnAnimation() override;
  void EndSpawnAnimation() override;

  Animator& GetAnimator() const { return animator; }

 protected:
  explicit AppearingBlockMechanic(Animator& animator) : animator(animator) {}

 private:
  void SetHidden(bool hidden);

  Animator& animator;
};

}  // namespace tavrin
