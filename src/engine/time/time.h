#pragma once

#include <cstdint>

#include "platform/clock/wall_clock.h"

namespace tavrin {

/// The run's clocks, in seconds. Game time follows the time scale and real time does not; both stand still within a
/// frame.
class Time final {
 public:
  static constexpr float kFixedDelta = 1.0f / 60;
  /// A frame that took longer counts as this long in game time, so that a stall does not make things jump.
  static constexpr double kLongestFrame = 1.0 / 3;

  /// Game time since the last frame, or `kFixedDelta` within a fixed step.
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  /// 1 in the first frame.
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  static WallTime UtcNow();
  /// Local time minus UTC, now.
  static std::chrono::seconds LocalOffset();

 private:
  friend class Run;

  void BeginFrame(double realSeconds);
  /// False when this frame has had all its fixed steps.
  bool BeginFixedStep();

  double now = 0;
  double realNow = 0;
  double unsteppedTime = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace tavrin
