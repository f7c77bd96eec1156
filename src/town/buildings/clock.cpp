/*
 * Computes both hands afresh from the time of day once a minute, and starts over when enabled or
 * resumed, so a long pause leaves no lag.
 */
#include "town/buildings/clock.h"

#include "engine/time/time.h"

namespace tavrin {

void Clock::OnPause(bool paused) {
  if (!paused) Restart();
}

void Clock::Restart() {
  routine.Stop();
  routine = StartRoutine(KeepTime());
}

Routine Clock::KeepTime() {
  while (true) {
    const auto local = std::chrono::floor<std::chrono::minutes>(Time::UtcNow() + Time::LocalOffset());
    const auto minutes = local.time_since_epoch().count() % (12 * 60);
    // At 3:30 `minutes` is 210: the hour hand gets -105 degrees and the minute hand 30 * -6 =
    // -180.
    hourHand.SetLocalRotation(static_cast<float>(minutes) * -0.5f);
    minuteHand.SetLocalRotation(static_cast<float>(minutes % 60) * -6);
    co_await WaitRealSeconds(60);
  }
}

}  // namespace tavrin
