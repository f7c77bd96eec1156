/*
 * Writes the positions of objects into shared settings when they are enabled. The static saver
 * first waits for the main menu, then stores one point both on the screen and in the world.
 */
#include "menu/effects/position_publishers.h"

#include "core/geometry/projection_extensions.h"
#include "core/signals/application_signals.h"
#include "engine/render/camera.h"
#include "state/application/game_cameras.h"

namespace tavrin {
namespace {

void Store(Vector3GameSetting* setting, Vector2 point) {
  if (setting) setting->SetValue({point, 0});
}

}  // namespace

void SavePositionToGameSetting::OnEnabled() {
  Store(config.worldPosition, GetObject().Position());
  Store(config.localPosition, GetObject().LocalPosition());
}

void StaticUIPositionSaver::OnEnabled() {
  // The signal may have come before this object was enabled, and then there is nothing to wait
  // for.
  if (MainMenuReadySignal::Triggered()) return Publish();
  Signal::Get<MainMenuReadySignal>().AddListener(this, &StaticUIPositionSaver::Publish);
}

// An object disabled before the menu is ready publishes nothing until it is enabled again.
void StaticUIPositionSaver::OnDisabled() { Signal::RemoveListeners<MainMenuReadySignal>(this); }

void StaticUIPositionSaver::Publish() {
  const Vector2 point = GetScreenPosition(GetRect());
  Store(config.screenPosition, point);
  // The world point is derived from the screen point through the UI camera, so both settings mean
  // the same spot.
  Store(config.worldPosition, GameCameras::UICamera()->ScreenToWorldPoint(point));
}

}  // namespace tavrin
