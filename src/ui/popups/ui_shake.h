#pragma once

#include "core/animation/animation_settings.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Shakes its object along with the camera, unless the player has switched shaking off.
class UIShake : public Component, public virtual IReset {
 public:
  virtual void Init();
  /// Leaves the object where the shake has it.
  void ResetObject() override;
  /// Takes the place of a shake that runs.
  virtual void ShakeUI(const ShakeParam& param);

 private:
  void OnShakeCamera(const ShakeConfig& config) { ShakeUI(config.shakeParam); }

  Tween shakeTween;
  Vector2 restPosition;
};

}  // namespace tavrin
