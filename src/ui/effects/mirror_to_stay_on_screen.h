#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tavrin {

class UIRect;

/// Whether a pointing hand should come from the other side along one axis (0 across, 1 up): as its mirror image about
/// its fingertip. `hand` is where it lies from its usual side with its fingertip on the origin, `tips` where the
/// fingertip goes in its motion, and `screen` what is seen, all in one space. The usual side, unless the other keeps
/// more of the hand on the screen.
bool ComesFromTheOtherSide(const Rect& hand, const Rect& tips, const Rect& screen, int axis);

/// For a pointing hand whose fingertip lies on its object: turns the hand to come from the other side where, from this
/// side, its wrist would leave the screen. The motion of the hand may take it further than it is now by `reach` times
/// its breadth.
class MirrorToStayOnScreen final : public Component {
 public:
  MirrorToStayOnScreen(UIRect& hand, float reach) : hand(hand), reach(reach) {}

 private:
  void OnLateUpdate() override;

  UIRect& hand;
  float reach;
};

}  // namespace tavrin
