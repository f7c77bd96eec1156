/*
 * Builds clips from keyframes, each a time, a value and sometimes an easing; whoever takes the
 * clip decides when it plays. The looping ones end in the pose in which they began, so that no
 * jump shows at the seam.
 */
#include "ui/kit/motion.h"

namespace tavrin::kit {

Clip PopIn(Object& object) { return Clip().Scale(object, {{0, 0}, {0.18f, 1.15f, Ease::OutQuad}, {0.3f, 1}}); }

// It leaves the object at scale 0, not inactive.
Clip PopOut(Object& object) { return Clip().Scale(object, {{0, 1}, {0.2f, 0, Ease::InBack}}); }

Clip Bump(Object& object) { return Clip().Scale(object, {{0, 1}, {0.08f, 1.2f, Ease::OutQuad}, {0.28f, 1}}); }

Clip Wiggle(Object& object) { return Clip().Rotate(object, {{0, 0}, {0.06f, 7}, {0.16f, -6}, {0.26f, 3}, {0.36f, 0}}); }

Clip Pulse(Object& object) { return Clip().Scale(object, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}).Loop(); }

Clip Bob(Object& object) { return Clip().MoveY(object, {{0, 0}, {1.1f, 14}, {2.2f, 0}}).Loop(); }

Clip Sway(Object& object) { return Clip().Rotate(object, {{0, -3}, {1.3f, 3}, {2.6f, -3}}).Loop(0.65f); }

// 360 degrees in 36 seconds is 10 a second; linear easing keeps that speed across the seam.
Clip Spin(Object& object) { return Clip().Rotate(object, {{0, 0}, {36, -360, Ease::Linear}}).Loop(); }

// The clip holds a reference, so `paint` must outlive it.
Clip Repaint(Paint& paint, Tone tone) {
  return Clip().At(0, [&paint, tone] { paint.SetTone(tone); });
}

}  // namespace tavrin::kit
