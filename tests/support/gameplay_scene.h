#pragma once

#include "core/scenes/game_scenes_manager.h"
#include "core/scenes/scene_start_point.h"
#include "engine/scene/object.h"
#include "gameplay/level/gameplay_scene.h"
#include "state/application/input_manager.h"
#include "state/themes/theme_manager.h"

namespace tavrin {

/// Loads the gameplay scene alone, with only the managers that it needs, in a few milliseconds.
inline void OpenGameplayScene() {
  for (const char* name : {ScenesNames::Common, ScenesNames::MainMenu, ScenesNames::GameWorld}) Scenes::Create(name);
  Object::Create("InputManager").Add<InputManager>().Init();
  Object::Create("ThemeManager").Add<ThemeManager>().Init();
  Scenes::Register(ScenesNames::Gameplay, BuildGameplayScene);
  Scenes::LoadNow(ScenesNames::Gameplay);
  ScenesStartPointManager::Init();
}

}  // namespace tavrin
