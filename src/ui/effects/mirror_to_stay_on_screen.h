#pragma once

#include "engine/scene/component.h"

namespace tavrin {

class UIRect;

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
