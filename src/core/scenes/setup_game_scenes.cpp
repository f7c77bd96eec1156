/*
 * Runs the start of the game as one coroutine: it loads the scenes in turn, reporting progress
 * after each, then announces the start and initialises the start points. The order matters, since
 * start points register as their scenes' objects are created.
 */
#include "core/scenes/setup_game_scenes.h"

#include "core/scenes/game_scenes_manager.h"
#include "core/scenes/scene_start_point.h"
#include "core/signals/application_signals.h"
#include "engine/time/tween.h"

namespace tavrin {

// The callback is taken by value so that it lives in the coroutine across its suspensions;
// `report` refers to that copy.
Routine SetupGameScenes::Setup(std::function<void(float)> loadedPercentCallback) {
  const auto report = [&loadedPercentCallback](float progress) {
    if (loadedPercentCallback) loadedPercentCallback(progress);
  };
  constexpr std::pair<const char*, float> kSteps[] = {{ScenesNames::Common, 0.2f},
                                                      {ScenesNames::MainMenu, 0.4f},
                                                      {ScenesNames::GameWorld, 0.6f},
                                                      {ScenesNames::Gameplay, 0.8f}};
  for (const auto& [name, progress] : kSteps) {
    co_await LoadSceneAsync(name);
    report(progress);
  }

  GameScenesManager::SetSceneAsActive(GameScenesManager::CreateScene(ScenesNames::PoolScene));
  // Listeners hear of the start before any start point's `Init` runs.
  Signal::Get<GameStartedSignal>().Dispatch();
  ScenesStartPointManager::Init();

  // The tween must not outlive this routine, whose callback it calls.
  const Tracked owner;
  // It begins at 0.8, the last value reported, so the progress doesn't jump.
  co_await Tween::Value(&owner, 0.8f, 1.0f, 1.0f, report);
}

Routine SetupGameScenes::LoadSceneAsync(std::string sceneName) { co_await Scenes::LoadAdditive(sceneName); }

}  // namespace tavrin
