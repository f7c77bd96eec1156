#pragma once

#include "core/animation/tween_param_set.h"
#include "core/scenes/singleton.h"

namespace tavrin {

class BlockGrid;
class Camera;
class GameplayMusic;
class GameplaySoundFader;
class InGameCamera;
class InGameInputHandler;
class InGameManager;
class LevelSolution;
class MainLevelClearedTest;
class RibbonGrid;
class SetupLevel;
class TrainRegistry;

/// The timings of a level's start.
struct InGameAnimationSettings {
  struct Block {
    TweenParamSet spawnAnim_FadeOut{0.3f, Ease::Linear};
  };
  struct Ribbon {
    /// The board takes no input until this is over.
    TweenParamSet spawnAnimRibbonParam{0.15f, Ease::InOutCubic};
    float spawnAnim_PulseAlpha = 0.35f;
    float spawnAnim_PulseSize = 5;
    TweenParamSet spawnAnim_PulseScale{0.5f};
    TweenParamSet spawnAnim_PulseFade{0.5f};
  };

  Block block;
  Ribbon ribbon;
};

/// How everything on the board reaches the components of the gameplay scene. It throws while the scene is not loaded.
class InGameReferenceManager final : public ReferenceManager<InGameReferenceManager> {
 public:
  struct Config {
    tavrin::InGameCamera* inGameCamera = nullptr;
    tavrin::InGameManager* gameManager = nullptr;
    tavrin::SetupLevel* setupLevel = nullptr;
    MainLevelClearedTest* levelClearedTest = nullptr;
    InGameInputHandler* mainInputHandler = nullptr;
    tavrin::BlockGrid* grid = nullptr;
    tavrin::RibbonGrid* ribbonGrid = nullptr;
    tavrin::TrainRegistry* trainRegistry = nullptr;
    tavrin::LevelSolution* levelSolution = nullptr;
    GameplayMusic* music = nullptr;
    GameplaySoundFader* soundFader = nullptr;
    InGameAnimationSettings animationSettings;
  };

  explicit InGameReferenceManager(Config config) : config(config) {}

  static Camera& MainCamera();
  static tavrin::InGameCamera& InGameCamera() { return *Instance()->config.inGameCamera; }
  static tavrin::InGameManager& InGameManager() { return *Instance()->config.gameManager; }
  static tavrin::SetupLevel& SetupLevel() { return *Instance()->config.setupLevel; }
  static MainLevelClearedTest& LevelClearedTest() { return *Instance()->config.levelClearedTest; }
  static InGameInputHandler& MainInputHandler() { return *Instance()->config.mainInputHandler; }
  static tavrin::BlockGrid& BlockGrid() { return *Instance()->config.grid; }
  static tavrin::RibbonGrid& RibbonGrid() { return *Instance()->config.ribbonGrid; }
  static tavrin::TrainRegistry& TrainRegistry() { return *Instance()->config.trainRegistry; }
  static tavrin::LevelSolution& LevelSolution() { return *Instance()->config.levelSolution; }
  static GameplayMusic& Music() { return *Instance()->config.music; }
  static GameplaySoundFader& SoundFader() { return *Instance()->config.soundFader; }
  static const InGameAnimationSettings& AnimationSettings() { return Instance()->config.animationSettings; }

 private:
  Config config;
};

}  // namespace tavrin
