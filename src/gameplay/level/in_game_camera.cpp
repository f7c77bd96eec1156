/*
 * Shakes the board's camera and slides it sideways as the player moves between menu screens.
 * InitCamera runs once, while Init and ResetObject enclose each level and carry the fit and the
 * shake along with them. The slides take their resting place from FixCameraForLevel.
 */
#include "gameplay/level/in_game_camera.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "core/signals/view_signals.h"
#include "engine/render/camera.h"
#include "gameplay/level/fix_camera_for_level.h"
#include "state/application/game_cameras.h"

namespace tavrin {

void CameraShake::SendShakeCameraSignal(const ShakeConfig& config) {
  Signal::Get<ShakeCameraSignal>().Dispatch(config);
}

void CameraShake::Init() { Signal::Get<ShakeCameraSignal>().AddListener(this, &CameraShake::Shake); }

void CameraShake::ResetObject() {
  shakeTween.Kill();
  Signal::RemoveListeners<ShakeCameraSignal>(this);
}

void CameraShake::Shake(const ShakeConfig& config) {
  // The setting is read at each shake, so a change by the player counts from the next one.
  if (!shakeEnabled.GetValue()) return;
  // A shake that was only cut short would leave the camera off its centre for good.
  shakeTween.Complete();
  const ShakeParam& shake = config.GetShakeParam();
  shakeTween = Tween::Shake(PositionOf(GetObject()), shake.time, shake.strength, shake.vibrato, shake.randomness);
}

void InGameCamera::InitCamera() {
  GameCameras::SetGameplayCamera(GetCamera());
  // An overlay camera that is not there is left out of the stack.
  for (const Handle<Camera>& overlay : {GameCameras::WorldCamera(), GameCameras::UICamera()}) {
    if (overlay) GetCamera().AddToStack(*overlay);
  }
}

// The fit comes first, since the slides ask it for the level's centre. InGameManager raises
// ResetLevelSignal before each start, which removes these listeners before they are added again.
void InGameCamera::Init() {
  config.fixCameraForLevel->Init();
  config.cameraShake->Init();
  Signal::Get<MenuScreenSignal>().AddListener(this, &InGameCamera::OnTransition);
  Signal::Get<ResetLevelSignal>().AddListener(this, &InGameCamera::ResetObject);
}

void InGameCamera::ResetObject() {
  slideTween.Kill();
  config.fixCameraForLevel->ResetObject();
  config.cameraShake->ResetObject();
  Signal::RemoveListeners<MenuScreenSignal, ResetLevelSignal>(this);
}

void InGameCamera::OnTransition(MenuScreen from, MenuScreen to) {
  if (from == MenuScreen::GameWorld) SlideTo(PositionBeside(to));
  if (to == MenuScreen::GameWorld) {
    // The camera may still rest on the side of another screen, so it jumps to the side it should
    // come from before it slides in.
    GetCamera().GetObject().SetPosition(PositionBeside(from));
    SlideTo(config.fixCameraForLevel->LevelCenterPosition());
  }
}

Vector2 InGameCamera::PositionBeside(MenuScreen screen) const {
  // With a slideLength of 2, a screen ordered after the game world gives x = 2 and one ordered
  // before it gives x = -2.
  const float side = GetOrder(MenuScreen::GameWorld) <= GetOrder(screen) ? 1 : -1;
  return {config.slideLength * side, config.fixCameraForLevel->LevelCenterPosition().y};
}

void InGameCamera::SlideTo(Vector2 position) {
  // Transitions may follow each other quickly, and only one slide may move the camera at a time.
  slideTween.Kill();
  slideTween = Tween::MoveInWorld(GetCamera(), position, CommonAnimationSettings::Instance().menuTransition);
}

}  // namespace tavrin
