#pragma once

#include "core/animation/animation_settings.h"
#include "core/numbers/ranges.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/canvas/ui_rect.h"
#include "gameplay/effects/trail_effect.h"

namespace tavrin {

class Animator;

/// Draws the eye to a powerup, once in a level, when the time runs low.
class BounceEffect final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_BOUNCE{"Bounce"};

  explicit BounceEffect(Animator& animator, float timeThreshold = 30)
      : animator(animator), timeThreshold(timeThreshold) {}

  void Init();
  void ResetObject() override;

 private:
  void StartLoop();
  Routine Loop();

  Animator& animator;
  float timeThreshold;
  RoutineHandle loopRoutine;
  bool bounceShown = false;
};

/// A flash on a powerup's button, with a jolt of the camera.
class PowerupBtnEffect final : public RectComponent {
 public:
  static constexpr AnimatorParameter ANIM_SHOW{"Show"};

  PowerupBtnEffect(Animator& animator, const ShakeConfig& cameraShake) : animator(animator), cameraShake(cameraShake) {}

  /// The button is a sibling.
  void Show(const UIRect& button);

 private:
  Animator& animator;
  ShakeConfig cameraShake;
};

/// A trail that swings in to its cell from above, by the left or by the right.
class PowerupTrail final : public BeizerTrailEffect {
 public:
  using BeizerTrailEffect::BeizerTrailEffect;

 private:
  Vector2 Pivot() const override;

  Range negativeXRange{-3, -1.5f};
  Range positiveXRange{1.5f, 3};
  Range yRange{0.5f, 2};
};

}  // namespace tavrin
