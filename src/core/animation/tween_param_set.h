#pragma once

#include "engine/time/tween.h"

namespace tavrin {

/// The timing of a tween, in seconds. It can be passed wherever a tween asks for a `Timing`.
struct TweenParamSet {
  constexpr TweenParamSet() = default;
  constexpr explicit TweenParamSet(float time) : time(time) {}
  constexpr TweenParamSet(float time, Ease ease) : time(time), ease(ease) {}
  constexpr TweenParamSet(float time, float delay, Ease ease = Ease::Unset) : time(time), delay(delay), ease(ease) {}

  constexpr float TotalTime() const { return time + delay; }

  friend bool operator==(const TweenParamSet&, const TweenParamSet&) = default;

  float time = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
};

/// The same, eased by a curve over the times 0..1.
struct TweenParamCurveSet {
  TweenParamCurveSet() = default;
  explicit TweenParamCurveSet(float time) : time(time) {}
  TweenParamCurveSet(float time, Curve curve) : time(time), ease(std::move(curve)) {}
  TweenParamCurveSet(float time, float delay, Curve curve = CurveOf(Ease::Linear))
      : time(time), delay(delay), ease(std::move(curve)) {}

  float TotalTime() const { return time + delay; }

  float time = 0;
  float delay = 0;
  Curve ease = CurveOf(Ease::Linear);
};

/// For a tween that was made with its own duration, which these leave alone. They take either kind of set.
inline namespace TweenParamSetExtensions {

Tween SetEase(Tween tween, const auto& set) { return tween.SetEase(set.ease); }
Tween SetDelay(Tween tween, const auto& set) { return tween.SetDelay(set.delay); }
Tween SetEaseAndDelay(Tween tween, const auto& set) { return tween.SetEase(set.ease).SetDelay(set.delay); }

}  // namespace TweenParamSetExtensions

namespace TweenParamCurveSetExtensions = TweenParamSetExtensions;

}  // namespace tavrin
