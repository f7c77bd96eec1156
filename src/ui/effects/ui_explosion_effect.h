#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/canvas/placement.h"

namespace tavrin {

/// A short flash where something lands.
class UIExplosionEffect final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter TRIGGER{"Explode"};
  static constexpr float kSeconds = 0.5f;

  explicit UIExplosionEffect(Animator& animator) : animator(animator) {}

  void Play() { animator.SetTrigger(TRIGGER); }
  /// Plays it and lasts as long.
  Routine PlayRoutine();
  void ResetObject() override { animator.ResetTrigger(TRIGGER); }

 private:
  Animator& animator;
};

/// A new child with a ring and stars that fly apart.
UIExplosionEffect& AddExplosionEffect(Object& parent, Color color, const Placement& placement = {});

}  // namespace tavrin
