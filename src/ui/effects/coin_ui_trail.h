#pragma once

#include "core/animation/tween_param_set.h"
#include "core/numbers/ranges.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/render/particle_system.h"
#include "engine/run/event.h"
#include "engine/scene/template.h"

namespace tavrin {

/// A streak of golden sparks that flies across a canvas on a curve. It goes back to its pool after five real seconds.
class CoinUITrail final : public Component, public virtual IReset, public virtual IPooledObject {
 public:
  struct Config {
    ParticleSystem* trail = nullptr;
    TweenParamSet moveParam{0.7f, Ease::InOutSine};
    /// How far the curve is pulled to one side, in the canvas's pixels.
    MinMaxFloat randomRadius{150, 320};
  };

  explicit CoinUITrail(const Config& config) : config(config) {}

  /// It must have been spawned on a canvas.
  void Init(Vector2 startScreenPosition, Vector2 endScreenPosition);
  /// Also drops the listeners of `OnFinished`.
  void ResetObject() override;
  void RegisterForDespawn() override;
  void DespawnObject() override;

  Event<> OnFinished;

 private:
  Config config;
  Tween moveTween;
  Tween despawnTween;
};

Template<CoinUITrail> CoinUITrailTemplate();

}  // namespace tavrin
