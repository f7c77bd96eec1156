#pragma once

#include "engine/time/wait.h"

namespace tavrin {

/// The waits that routines share, in game time. A `Wait` is a plain value that allocates nothing, so no duration needs
/// to be kept for later.
namespace TimedWaitCacher {

inline const Wait PointOneSecond = WaitSeconds(0.1f);
inline const Wait QuaterSecond = WaitSeconds(0.25f);
inline const Wait HalfSecond = WaitSeconds(0.5f);
inline const Wait OneSecond = WaitSeconds(1);
inline const Wait TwoSeconds = WaitSeconds(2);
inline const Wait PhysicsStep = NextFixedStep();
inline const Wait EndOfFrame = tavrin::EndOfFrame();

inline Wait Get(float seconds) { return WaitSeconds(seconds); }

}  // namespace TimedWaitCacher

}  // namespace tavrin
