/*
 * Advances the run's clocks and serves them through static getters. BeginFrame books a frame's
 * capped and scaled time, which BeginFixedStep then spends a sixtieth of a second at a time,
 * carrying any remainder into the next frame. It has to be called until it returns false, or Delta
 * goes on reporting the fixed step.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/run/run.h"

namespace tavrin {

float Time::Delta() {
  const Time& time = PerRun<Time>();
  return time.inFixedStep ? kFixedDelta : time.delta;
}
float Time::RealDelta() { return PerRun<Time>().realDelta; }
double Time::Now() { return PerRun<Time>().now; }
double Time::RealNow() { return PerRun<Time>().realNow; }
std::int64_t Time::FrameCount() { return PerRun<Time>().frameCount; }
float Time::Scale() { return PerRun<Time>().scale; }
void Time::SetScale(float scale) { PerRun<Time>().scale = std::max(0.0f, scale); }
WallTime Time::UtcNow() { return Run::Current().GetOptions().wallClock->Now(); }
std::chrono::seconds Time::LocalOffset() { return Run::Current().GetOptions().wallClock->LocalOffset(UtcNow()); }

void Time::BeginFrame(double realSeconds) {
  // The cap comes before the scale: a stall of 0.5 s at scale 2 adds 1/3 * 2, about 0.67 s, which
  // is 40 fixed steps.
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * scale;
  ++frameCount;
  realDelta = static_cast<float>(realSeconds);
  delta = static_cast<float>(gameSeconds);
  realNow += realSeconds;
  now += gameSeconds;
  unsteppedTime += gameSeconds;
}

bool Time::BeginFixedStep() {
  // The slack keeps frames of exactly one step at one step each, whatever the rounding.
  constexpr double kStep = 1.0 / 60;
  inFixedStep = unsteppedTime >= kStep - 1e-6;
  if (inFixedStep) unsteppedTime -= kStep;
  return inFixedStep;
}

}  // namespace tavrin
