#pragma once

#include "engine/input/finger.h"
#include "gameplay/board/block_mechanic.h"

namespace tavrin {

class Animator;

/// Shows the one way over a crossing, while the dragged head is on it or about to enter it.
class DoubleDotWall final : public BaseBlockMechanics {
 public:
  explicit DoubleDotWall(Animator& animator) : animator(animator) {}

  void Init(IBlock& owner);
  void ResetObject() override;

 private:
  void OnDragging(IRibbon& ribbon, const Finger& finger);
  void OnRibbonMoved(IRibbon& ribbon);
  void OnStopedDragging();
  bool ShouldShow(IRibbon& ribbon) const;
  float GetCorrectRotation(const IRibbon& ribbon) const;

  Animator& animator;
  bool dragging = false;
};

Template<DoubleDotWall> DoubleDotWallTemplate();

}  // namespace tavrin
