#pragma once

#include "core/animation/animation_settings.h"
#include "core/signals/signal.h"

namespace tavrin {

class Camera;

struct CoverLevelParameter {
  explicit CoverLevelParameter(bool visible) : visible(visible) {}
  explicit CoverLevelParameter(Color color) : color(color) {}
  explicit CoverLevelParameter(TweenParamSet tweenParam) : tweenParam(tweenParam) {}
  CoverLevelParameter(Color color, TweenParamSet tweenParam) : tweenParam(tweenParam), color(color) {}

  bool visible = true;
  TweenParamSet tweenParam{0.25f};
  /// What the cover takes when it fades in.
  Color color{1, 1, 1, 0.45f};
};

/// Asks the cover over the board to fade in or out.
struct CoverLevelSignal final : SignalBase<CoverLevelParameter> {
  using Parameter = CoverLevelParameter;
};
struct CoverGameSignal final : SignalBase<bool> {};

/// The camera, and its new size.
struct CameraZoomChanged final : SignalBase<Camera*, float> {};
struct ShakeCameraSignal final : SignalBase<ShakeConfig> {};

}  // namespace tavrin
