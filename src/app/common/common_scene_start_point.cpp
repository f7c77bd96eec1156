#include "app/common/common_scene_start_point.h"

#include "core/animation/animation_settings.h"
#include "core/scenes/game_scenes_manager.h"
#include "state/application/game_state_manager.h"

namespace tavrin {

void CommonSceneStartPoint::Init() {
  for (const auto& step : steps) step();

  CommonAnimationSettings::SetInstance({});
  MenuScreenManager::Init();
  MenuScreenManager::Transition(MenuScreen::GameWorld);
  GameStateManager::Init();
  // The busiest screens play a few dozen at once; more are made when they are needed, and kept.
  Tween::Reserve(200, 50);
}

void CommonSceneStartPoint::OnStart() {
  if (!GameScenesManager::AllScenesPresent() && !GameScenesManager::IsLoadingScenePresent()) {
    GameScenesManager::LoadLoadingScene();
  }
}

}  // namespace tavrin
