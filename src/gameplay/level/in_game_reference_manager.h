/*
 * Gives the board's code one place to reach the scene's components and the timings of a level's
 * start. BuildGameplayScene fills a Config and constructs the manager with it; from then on the
 * static accessors look up the instance and follow the stored pointer. Callers thus need no
 * references of their own, but the scene must be loaded first.
 */
#pragma once

#include "core/animation/tween_param_set.h"
#include "core/scenes/singleton.h"

namespace tavrin {

// Declarations are enough for the pointers and references here. Whoever calls into a component
// includes that component's own header.
class BlockGrid;
class Camera;
class GameplayMusic;
class GameplaySoundFader;
class InGameCamera;
class InGameDataCollector;
class InGameInputHandler;
class InGameManager;
class InGameUI;
class LevelErrorHandler;
class LevelPackAttemptCalculator;
class LevelProgression;
class LevelReward;
class LevelSolution;
class LevelTimer;
class MainLevelClearedTest;
class PathHintHandler;
class RibbonGrid;
class SetupLevel;
class TrainRegistry;
class TutorialScreenInitializer;

/// The timings of a level's start.
struct InGameAnimationSettings {
  struct Block {
    // BuildGameplayScene sets the time to 0.3 and leaves the easing linear.
    TweenParamSet spawnAnim_FadeOut{0.5f, Ease::Linear};
  };
  struct Ribbon {
    /// The board takes no input until this is over.
    TweenParamSet spawnAnimRibbonParam{0.15f, Ease::InOutCubic};
    float spawnAnim_PulseAlpha = 0.35f;
    float spawnAnim_PulseSize = 5;
    // The pulse does not hold back input: the start animation waits for the total time of
    // spawnAnimRibbonParam alone.
    TweenParamSet spawnAnim_PulseScale{0.5f};
    TweenParamSet spawnAnim_PulseFade{0.5f};
  };

  Block block;
  Ribbon ribbon;
};

/// How everything on the board reaches the components of the gameplay scene. It throws while the scene is not loaded.
class InGameReferenceManager final : public ReferenceManager<InGameReferenceManager> {
 public:
  // The pointers own nothing; the components belong to the scene's objects. The accessors follow
  // them without a test, so a new component needs a field, an accessor and an assignment in
  // BuildGameplayScene before the manager is made.
  struct Config {
    // Inside the manager the plain name InGameCamera means the accessor function, so the type
    // needs its namespace. Types whose accessor has another name, such as MainLevelClearedTest, do
    // without.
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
    tavrin::InGameUI* gameUI = nullptr;
    tavrin::LevelTimer* levelTimer = nullptr;
    tavrin::LevelProgression* levelProgression = nullptr;
    tavrin::LevelReward* levelReward = nullptr;
    LevelPackAttemptCalculator* levelAttempt = nullptr;
    tavrin::LevelErrorHandler* levelErrorHandler = nullptr;
    InGameDataCollector* dataCollector = nullptr;
    tavrin::PathHintHandler* pathHintHandler = nullptr;
    TutorialScreenInitializer* tutorialScreen = nullptr;
    InGameAnimationSettings animationSettings;
  };

  // The manager keeps its own copy, so later changes to the caller's Config have no effect on it.
  explicit InGameReferenceManager(Config config) : config(config) {}

  // It is defined in the source file, because GetCamera can only be called where InGameCamera is a
  // complete type.
  static Camera& MainCamera();
  // The instance is looked up at each call. A reference that a caller keeps is good only as long
  // as the component itself lives.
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
  static tavrin::InGameUI& InGameUI() { return *Instance()->config.gameUI; }
  static tavrin::LevelTimer& LevelTimer() { return *Instance()->config.levelTimer; }
  static tavrin::LevelProgression& LevelProgression() { return *Instance()->config.levelProgression; }
  static tavrin::LevelReward& LevelReward() { return *Instance()->config.levelReward; }
  static LevelPackAttemptCalculator& LevelAttempt() { return *Instance()->config.levelAttempt; }
  static tavrin::LevelErrorHandler& LevelErrorHandler() { return *Instance()->config.levelErrorHandler; }
  static InGameDataCollector& DataCollector() { return *Instance()->config.dataCollector; }
  static tavrin::PathHintHandler& PathHintHandler() { return *Instance()->config.pathHintHandler; }
  static TutorialScreenInitializer& TutorialScreen() { return *Instance()->config.tutorialScreen; }
  // The timings are handed out as const, so callers can read but not change them through this.
  static const InGameAnimationSettings& AnimationSettings() { return Instance()->config.animationSettings; }

 private:
  Config config;
};

}  // namespace tavrin
