/*
 * Prepares the run and opens its first scene. The font libraries come first, then the lock on the
 * data folder, then the scene builders, which are only registered here and run when their scene is
 * loaded.
 */
#include "app/game.h"

#include <stdexcept>
#include <string>

#include "app/common/common_scene.h"
#include "app/loading/loading_scene.h"
#include "core/scenes/game_scenes_manager.h"
#include "engine/run/application.h"
#include "engine/run/run.h"
#include "engine/text/fonts.h"
#include "gameplay/level/gameplay_scene.h"
#include "menu/scene/main_menu_scene.h"
#include "platform/store/data_folder_lock.h"
#include "town/scene/game_world_scene.h"

namespace tavrin {

void StartGame() {
  // Every screen shows text, so without the libraries that lay it out the game does not start.
  try {
    Fonts::OpenLibraries();
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("The game cannot show text: ") + error.what());
  }
  // Provided before any scene is built, and so before BuildCommonScene makes the save files.
  Run::Provide<DataFolderLock>(Application::Data());

  Scenes::Register(ScenesNames::LoadingScene, BuildLoadingScene);
  Scenes::Register(ScenesNames::Common, BuildCommonScene);

  Scenes::Register(ScenesNames::MainMenu, BuildMainMenuScene);

  Scenes::Register(ScenesNames::GameWorld, BuildGameWorldScene);

  Scenes::Register(ScenesNames::Gameplay, BuildGameplayScene);

  // Last, so that whatever scene the loading scene asks for is already registered.
  Scenes::LoadNow(ScenesNames::LoadingScene);
}

}  // namespace tavrin
