#pragma once

#include "core/animation/animation_settings.h"
#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/time/tween.h"

namespace tavrin {

class Camera;
class FixCameraForLevel;

/// Shakes its object on `ShakeCameraSignal`, if the player allows that.
class CameraShake final : public Component, public virtual IReset {
 public:
  explicit CameraShake(const BoolGameSetting& shakeEnabled) : shakeEnabled(shakeEnabled) {}

  static void SendShakeCameraSignal(const ShakeConfig& config);

  void Init();
  void ResetObject() override;

 private:
  void Shake(const ShakeConfig& config);

  const BoolGameSetting& shakeEnabled;
  Tween shakeTween;
};

/// The board's camera. The town's and the interface's are stacked on it.
class InGameCamera final : public Component, public virtual IReset {
 public:
  struct Config {
    Camera* gameCamera = nullptr;
    FixCameraForLevel* fixCameraForLevel = nullptr;
    CameraShake* cameraShake = nullptr;
    /// Where on the x axis it goes, to either side, while another menu screen is shown.
    float slideLength = 2;
  };

  explicit InGameCamera(Config config) : config(config) {}

  /// Once, when all scenes are loaded.
  void InitCamera();
  /// For each level, once its board is built.
  void Init();
  void ResetObject() override;

  Camera& GetCamera() const { return *config.gameCamera; }

 private:
  void OnTransition(MenuScreen from, MenuScreen to);
  Vector2 PositionBeside(MenuScreen screen) const;
  void SlideTo(Vector2 position);

  Config config;
  Tween slideTween;
};

}  // namespace tavrin
