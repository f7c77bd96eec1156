#include "app/game.h"

#include "app/common/common_scene.h"
#include "app/loading/loading_scene.h"
#include "core/scenes/game_scenes_manager.h"
#include "engine/run/application.h"
#include "engine/run/run.h"
#include "gameplay/level/gameplay_scene.h"
#include "menu/scene/main_menu_scene.h"
#include "platform/store/data_folder_lock.h"
#include "town/scene/game_world_scene.h"

namespace tavrin {

void StartGame() {
  Run::Provide<DataFolderLock>(Application::Data());

  Scenes::Register(ScenesNames::LoadingScene, BuildLoadingScene);
  Scenes::Register(ScenesNames::Common, BuildCommonScene);

  Scenes::Register(ScenesNames::MainMenu, BuildMainMenuScene);

  Scenes::Register(ScenesNames::GameWorld, BuildGameWorldScene);

  Scenes::Register(ScenesNames::Gameplay, BuildGameplayScene);

  Scenes::LoadNow(ScenesNames::LoadingScene);
}

}  // namespace tavrin
