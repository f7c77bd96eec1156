#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace tavrin {

namespace ScenesNames {

inline constexpr const char* LoadingScene = "Loading";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Gameplay = "Gameplay";
inline constexpr const char* GameWorld = "GameWorld";
inline constexpr const char* Common = "Common";
inline constexpr const char* PoolScene = "PoolScene";

}  // namespace ScenesNames

namespace GameScenesManager {

/// Whether the four scenes of the game are loaded.
bool AllScenesPresent();
bool IsLoadingScenePresent();

Scene& CreateScene(std::string name);
void SetSceneAsActive(Scene& scene);
/// Loads it in place of every other scene.
void LoadLoadingScene();
/// Only warns if that scene is not loaded.
void MoveToCommonScene(Object& object);

}  // namespace GameScenesManager

/// Moves its object to the common scene when it is created.
class MoveToCommonScene final : public Component {
  void OnCreated() override { GameScenesManager::MoveToCommonScene(GetObject()); }
};

/// Switches a list of objects off and on, for buttons and animation events.
class GameSceneObjectsToggle final : public Component {
 public:
  struct Config {
    std::vector<Handle<Object>> deactivateList;
    /// These are switched off with the rest, but never on.
    std::vector<Handle<Object>> activateExclusions;
  };
  explicit GameSceneObjectsToggle(Config config) : config(std::move(config)) {}

  void ToggleOff();
  void ToggleOn();

 private:
  Config config;
};

}  // namespace tavrin
