/*
 * Assembles the main menu under one root object: a camera, the screens, the bottom menu, the
 * popups and the effects, each drawn through that camera. What it builds is gathered in one set of
 * references, which the start point later uses to initialise the parts in order. Nothing is
 * initialised here by a direct call.
 */
#include "menu/scene/main_menu_scene.h"

#include "menu/auto_show/popup_auto_show.h"
#include "menu/awards/award_screen.h"
#include "menu/bottom_menu/bottom_menu.h"
#include "menu/collectibles/collectables_screen.h"
#include "menu/notices/save_trouble_notice.h"
#include "menu/notices/tap_note.h"
#include "menu/popup_canvas/effects_screen.h"
#include "menu/popup_canvas/popup_table.h"
#include "menu/scene/main_menu_start_point.h"
#include "menu/scene/menu_canvas.h"
#include "menu/settings/settings_screen.h"
#include "menu/store/store_screen.h"
#include "menu/town_hud/gameplay_screen.h"

namespace tavrin {
namespace {

/// Over the town's and the board's cameras, under the loading scene's.
constexpr int kCameraDepth = 10;

}  // namespace

void BuildMainMenuScene(Scene& scene) {
  Object& root = scene.AddObject("MainMenu");
  root.Add<MainMenuManager>();
  // It draws its canvases and nothing else; particles go on one through an `EmbeddedRenderer`.
  Camera& camera = root.AddChild("Camera").Add<Camera>({.cullingMask = 0, .depth = kCameraDepth});

  MainMenuReferenceManager::Config references;
  // Wraps the camera so that the start point can register it as the UI camera.
  references.mainCamera = &camera.GetObject().Add<MainMenuCamera>(camera);
  references.gameplayScreen = &AddGameplayScreen(root, camera);
  references.storeScreen = &AddStoreScreen(root, camera);
  references.settingsScreen = &AddSettingsScreen(root, camera);
  references.awardScreen = &AddAwardScreen(root, camera);
  references.collectablesScreen = &AddCollectablesScreen(root, camera);

  references.bottomMenu = AddBottomMenu(root, camera);
  references.popupScreen = &AddPopupCanvas(root, camera, PopupTable());
  references.effectsScreen = &AddEffectsScreen(root, camera);
  // These two are not put into the references, so the start point neither initialises nor resets
  // them.
  AddSaveTroubleNotice(root, camera);
  AddTapNote(root, camera);

  references.popupAutoShow.Add(AddPopupAutoShow(root));
  // Added before the start point, whose Init finds the screens through it. `references` is moved
  // from here and must not be used again.
  root.Add<MainMenuReferenceManager>(std::move(references));
  root.Add<MainMenuStartPoint>();
}

}  // namespace tavrin
