/*
 * Wraps the engine's scene calls with the game's scene names, and switches configured lists of
 * objects off and on. Moving an object relies on the common scene being loaded already.
 */
#include "core/scenes/game_scenes_manager.h"

#include <algorithm>

#include "engine/run/console.h"

namespace tavrin {

// The loading and pool scenes don't count here.
bool GameScenesManager::AllScenesPresent() {
  return Scenes::IsLoaded(ScenesNames::Common) && Scenes::IsLoaded(ScenesNames::MainMenu) &&
         Scenes::IsLoaded(ScenesNames::Gameplay) && Scenes::IsLoaded(ScenesNames::GameWorld);
}

bool GameScenesManager::IsLoadingScenePresent() { return Scenes::IsLoaded(ScenesNames::LoadingScene); }
Scene& GameScenesManager::CreateScene(std::string name) { return Scenes::Create(std::move(name)); }
void GameScenesManager::SetSceneAsActive(Scene& scene) { Scenes::SetActive(scene); }
void GameScenesManager::LoadLoadingScene() { Scenes::LoadSingle(ScenesNames::LoadingScene); }

void GameScenesManager::MoveToCommonScene(Object& object) {
  Scene* common = Scenes::Find(ScenesNames::Common);
  if (!common) {
    // The object then stays in the scene it is in.
    Console::Warning("Common scene is not present, cannot move " + object.Name() + " to it.");
  } else if (&object.GetScene() != common) {
    common->Adopt(object);
  }
}

void GameSceneObjectsToggle::ToggleOff() {
  for (const Handle<Object>& object : config.deactivateList) {
    // A handle may be empty by now, so each is tested before use.
    if (object) object->SetActive(false);
  }
}

void GameSceneObjectsToggle::ToggleOn() {
  for (const Handle<Object>& object : config.deactivateList) {
    // With A, B and C in the list and B excluded, all three go off but only A and C come back.
    // Earlier states aren't remembered: an object that was inactive before `ToggleOff` is switched
    // on too.
    if (object && std::ranges::count(config.activateExclusions, object) == 0) object->SetActive(true);
  }
}

}  // namespace tavrin
