#include "ui/effects/mirror_to_stay_on_screen.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin {

bool ComesFromTheOtherSide(const Rect& hand, const Rect& tips, const Rect& screen, int axis) {
  const auto overflow = [&](float min, float max) {
    return std::max(0.0f, screen.min[axis] - min) + std::max(0.0f, max - screen.max[axis]);
  };
  // Over the whole motion, from either side: the other side is the mirror image about the fingertip.
  const float usual = overflow(tips.min[axis] + hand.min[axis], tips.max[axis] + hand.max[axis]);
  const float other = overflow(tips.min[axis] - hand.max[axis], tips.max[axis] - hand.min[axis]);
  return other < usual;
}

void MirrorToStayOnScreen::OnLateUpdate() {
  const Canvas* canvas = GetObject().FindInParents<Canvas>();
  if (canvas == nullptr) return;
  const Rect screen = canvas->GetRect().WorldRect();
  const Rect now = hand.WorldRect();
  if (now.IsEmpty()) return;
  const Vector2 tip = GetObject().Position();
  const bool mirrored = GetObject().LocalScale().x < 0;
  // Where the hand lies from its usual side, from the fingertip, and as far as its motion may take it.
  Rect usual{now.min - tip, now.max - tip};
  if (mirrored) usual = {{-usual.max.x, usual.min.y}, {-usual.min.x, usual.max.y}};
  const float margin = reach * now.Width();
  usual.min.x -= margin;
  usual.max.x += margin;
  const bool mirror = ComesFromTheOtherSide(usual, {tip, tip}, screen, 0);
  if (mirror == mirrored) return;
  Vector2 scale = GetObject().LocalScale();
  scale.x = -scale.x;
  GetObject().SetLocalScale(scale);
}

}  // namespace tavrin
