#include "ui/effects/mirror_to_stay_on_screen.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin {

void MirrorToStayOnScreen::OnLateUpdate() {
  const Canvas* canvas = GetObject().FindInParents<Canvas>();
  if (canvas == nullptr) return;
  const Rect screen = canvas->GetRect().WorldRect();
  const Rect now = hand.WorldRect();
  if (now.IsEmpty()) return;
  // Where the hand would lie from either side: the two are mirror images about the fingertip.
  const float tip = GetObject().Position().x;
  const bool mirrored = GetObject().LocalScale().x < 0;
  const auto flip = [tip](const Rect& box) {
    return Rect{{2 * tip - box.max.x, box.min.y}, {2 * tip - box.min.x, box.max.y}};
  };
  const Rect usual = mirrored ? flip(now) : now;
  const Rect other = flip(usual);
  const float margin = reach * now.Width();
  const auto overflow = [&](const Rect& box) {
    return std::max(0.0f, screen.min.x - (box.min.x - margin)) + std::max(0.0f, box.max.x + margin - screen.max.x);
  };
  // The usual side, unless the other keeps more of the hand on the screen.
  const bool mirror = overflow(other) < overflow(usual);
  if (mirror == mirrored) return;
  Vector2 scale = GetObject().LocalScale();
  scale.x = -scale.x;
  GetObject().SetLocalScale(scale);
}

}  // namespace tavrin
