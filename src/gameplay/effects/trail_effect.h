#pragma once

#include "core/pooling/spawn_manager.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/tween.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

/// A pooled trail in a colour of the theme, with a second trail for its shadow.
class BaseTrailEffect : public PooledComponent<> {
 public:
  struct Config {
    TrailRenderer* trailRenderer = nullptr;
    SetTrailColorFromPallet* trailRendererColor = nullptr;
    Curve speedCurve = CurveOf(Ease::InOutSine);
    TrailRenderer* shadowTrail = nullptr;
    Vector2 shadowPivotOffset{0, -0.6f};
  };

  explicit BaseTrailEffect(Config config) : config(std::move(config)) {}

  void Init(ColorPallet colorPallet);
  void ResetObject() override;

 protected:
  virtual void StartTrailMovement() = 0;

  Config config;

 private:
  void RestartTrails(bool emitting) const;
};

/// The two trails, for a template's root.
BaseTrailEffect::Config AddTrails(Object& root);

/// Flies to a point along a curve, and goes back to its pool once it has faded.
class BeizerTrailEffect : public BaseTrailEffect {
 public:
  using BaseTrailEffect::BaseTrailEffect;

  void Init(ColorPallet colorPallet, Vector2 end, float duration);
  void ResetObject() override;

 protected:
  Vector2 EndPosition() const { return endPosition; }

 private:
  /// The curve's control point; read once for each of the two trails.
  virtual Vector2 Pivot() const = 0;
  void StartTrailMovement() override;

  Tween moveTween;
  Tween shadowTween;
  Tween destroyTween;
  Vector2 endPosition;
  float trailDuration = 0;
};

}  // namespace tavrin
