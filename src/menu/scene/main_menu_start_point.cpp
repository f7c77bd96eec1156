/*
 * Starts the menu's parts in a fixed order through the shared references, then announces that the
 * menu is ready. Resetting goes through the same parts except the camera, and only after a
 * completed start.
 */
#include "menu/scene/main_menu_start_point.h"

#include "core/signals/application_signals.h"
#include "engine/canvas/canvas_system.h"
#include "menu/awards/award_screen.h"
#include "menu/collectibles/collectables_screen.h"
#include "menu/popup_canvas/effects_screen.h"
#include "menu/popup_canvas/popups_screen_ui.h"
#include "menu/settings/settings_screen.h"
#include "menu/store/store_screen.h"
#include "menu/town_hud/gameplay_screen.h"
#include "state/application/game_cameras.h"
#include "state/application/input_manager.h"

namespace tavrin {

using References = MainMenuReferenceManager;

void MainMenuCamera::Init() { GameCameras::SetUICamera(cam); }

// Inside this class the plain name means this method, so the type needs its namespace. The
// instance must exist by the time of the call, since the pointer is dereferenced.
InputManager& MainMenuReferenceManager::InputManager() { return *tavrin::InputManager::Instance(); }

void MainMenuStartPoint::Init() {
  // The camera comes first, so that the UI camera is registered before any screen starts.
  References::Camera().Init();
  References::SettingsScreen().Init(MenuScreen::GameWorld);
  References::StoreScreen().Init(MenuScreen::GameWorld);
  References::AwardScreen().Init(MenuScreen::GameWorld);
  References::CollectablesScreen().Init(MenuScreen::GameWorld);
  References::GameplayScreen().Init(MenuScreen::GameWorld);
  References::BottomMenu().Init();
  References::PopupScreen().Init();
  References::EffectsScreen().Init();
  References::PopupAutoShow().Init();
  // Brings the canvases up to date before the signal, so that its listeners find them laid out.
  CanvasSystem::ForceUpdate();

  Signal::Get<MainMenuReadySignal>().Dispatch();
  MainMenuReadySignal::SetTriggered();
  wired = true;
}

void MainMenuStartPoint::ResetObject() {
  // Set as the last step of Init, the flag makes a reset without a finished start, or a second
  // reset in a row, do nothing.
  if (!std::exchange(wired, false)) return;
  References::SettingsScreen().ResetObject();
  References::StoreScreen().ResetObject();
  References::AwardScreen().ResetObject();
  References::CollectablesScreen().ResetObject();
  References::GameplayScreen().ResetObject();
  References::BottomMenu().ResetObject();
  References::PopupScreen().ResetObject();
  References::EffectsScreen().ResetObject();
  References::PopupAutoShow().ResetObject();
}

void MainMenuStartPoint::OnStart() {
  // True when some scenes are missing and no loading scene is there to bring them in, as when this
  // scene is opened by itself.
  const bool isAlone = !GameScenesManager::AllScenesPresent() && !GameScenesManager::IsLoadingScenePresent();
  if (isAlone) GameScenesManager::LoadLoadingScene();
}

}  // namespace tavrin
