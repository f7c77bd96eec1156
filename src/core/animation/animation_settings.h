/*
 * Groups the default timings and shake values that animations share, with one settings object that
 * is read and replaced as a whole.
 */
#pragma once

#include "core/animation/tween_param_set.h"

namespace tavrin {

/// The timings that all scenes share.
struct CommonAnimationSettings {
  struct LevelFade {
    // Two arguments mean time and ease, so the delay stays 0 and TotalTime is 0.3.
    TweenParamSet fadeIn{0.3f, Ease::OutQuad};
    TweenParamSet fadeOut{0.3f, Ease::InQuad};
  };

  LevelFade levelFade;
  TweenParamSet menuTransition{0.4f, Ease::InOutCubic};

  static const CommonAnimationSettings& Instance();
  static void SetInstance(const CommonAnimationSettings& settings);
};

/// The arguments of `Tween::Shake`.
struct ShakeParam {
  float time = 0.5f;
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
};

struct ShakeConfig {
  ShakeParam shakeParam;

  const ShakeParam& GetShakeParam() const { return shakeParam; }
};

namespace AnimationConstants {

/// In seconds.
inline constexpr float COLOR_TRANSITION_TIME = 0.5f;
// The float operand matters: 1 / 30 in integers would be 0, while this gives about 0.0333.
inline constexpr float _1_BY_30 = 1.0f / 30;
inline constexpr float _1_BY_60 = 1.0f / 60;

}  // namespace AnimationConstants

}  // namespace tavrin
