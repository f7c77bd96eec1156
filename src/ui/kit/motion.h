#pragma once

#include "engine/animation/clip.h"
#include "ui/kit/faces.h"

// Stock clips, for `Piece::Animated` and for the animators of screens.

namespace tavrin::kit {

/// From nothing, a little too far, and back.
Clip PopIn(Object& object);
Clip PopOut(Object& object);
/// One swell, for a number that has changed.
Clip Bump(Object& object);
/// One shake of the head, for a refusal.
Clip Wiggle(Object& object);

// These loop.

/// Calls for a tap.
Clip Pulse(Object& object);
Clip Bob(Object& object);
Clip Sway(Object& object);
/// Slowly, clockwise.
Clip Spin(Object& object);

/// Changes a tone as it begins: for the states of an animator.
Clip Repaint(Paint& paint, Tone tone);

}  // namespace tavrin::kit
