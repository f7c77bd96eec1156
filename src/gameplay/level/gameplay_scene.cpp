/*
 * Builds the objects of the gameplay scene and sets them going. BuildGameplayScene notes a pointer
 * to each main component in one Config as it adds them, and hands that to the
 * InGameReferenceManager near the end, through which the rest of the board finds them.
 * GameplayStartPoint then lets InGameManager wire its listeners before it announces that the scene
 * is ready. No level is loaded here: a board comes only with StartLevelSignal.
 */
#include "gameplay/level/gameplay_scene.h"

#include "core/game/object_layers.h"
#include "core/scenes/game_scenes_manager.h"
#include "core/signals/application_signals.h"
#include "engine/render/camera.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/effects/gameplay_sound.h"
#include "gameplay/flow/level_collectors.h"
#include "gameplay/flow/level_error_handler.h"
#include "gameplay/flow/level_progression.h"
#include "gameplay/flow/level_reward.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/hints/path_hint_handler.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/level/fix_camera_for_level.h"
#include "gameplay/level/in_game_camera.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/level/simple_level_initializer.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/solver/level_solution.h"
#include "gameplay/train/train_registry.h"
#include "gameplay/tutorial/tutorial_screen.h"
#include "state/application/preferences.h"
#include "state/progress/progress_settings.h"
#include "ui/theme/palette_components.h"

namespace tavrin {
namespace {

// The Camera is added first, since the other components are given a reference to it. All of them
// share one object, so the shake and the slide between screens move the same position.
InGameCamera& AddCamera(Object& object) {
  auto& camera = object.Add<Camera>({.cullingMask = kBoardLayers});
  object.Add<SetCameraColorFromPallet>(camera, ColorPallet::Background);
  return object.Add<InGameCamera>({.gameCamera = &camera,
                                   .fixCameraForLevel = &object.Add<FixCameraForLevel>(camera, Progress().levelSave),
                                   .cameraShake = &object.Add<CameraShake>(Preferences().screenShakeEnabled)});
}

}  // namespace

// The manager's listeners must be in place before the ready signal goes out, so that a listener
// which answers with StartLevelSignal is heard.
void GameplayStartPoint::Init() {
  InGameReferenceManager::InGameManager().SceneStartPointInit();
  Signal::Get<GameplayReadySignal>().Dispatch();
  GameplayReadySignal::SetTriggered();
}

// A loading scene that is already present is left to do its work, so that it is not loaded a
// second time.
void GameplayStartPoint::OnStart() {
  if (!GameScenesManager::AllScenesPresent() && !GameScenesManager::IsLoadingScenePresent()) {
    GameScenesManager::LoadLoadingScene();
  }
}

void BuildGameplayScene(Scene& scene) {
  InGameReferenceManager::Config references;
  // The board's own timing: a newly made setting fades the blocks in over half a second.
  references.animationSettings.block.spawnAnim_FadeOut.time = 0.3f;
  // The reference stays good after AddCamera returns, because the component belongs to the scene's
  // object and not to the function.
  references.inGameCamera = &AddCamera(scene.AddObject("Camera"));

  // Both grids stand at the origin, so that cell (x, y) is the world's point (x, y).
  Object& blocks = scene.AddObject("Blocks");
  references.grid = &blocks.Add<BlockGrid>(blocks);
  Object& ribbons = scene.AddObject("Ribbons");
  references.ribbonGrid = &ribbons.Add<RibbonGrid>(ribbons);

  references.trainRegistry = &scene.AddObject("Trains").Add<TrainRegistry>();

  Object& sound = scene.AddObject("Sound");
  references.music = &AddGameplayMusic(sound);
  references.soundFader = &sound.Add<GameplaySoundFader>();

  Object& level = scene.AddObject("Level");
  // The manager writes this setting at every start of a level; MainLevelClearedTest below is given
  // the same one.
  references.gameManager = &level.Add<InGameManager>(Progress().currentLevel, TutorialLevelsList::Load());
  references.setupLevel = &level.Add<SetupLevel>(LevelSteps(), Progress().levelSave);
  // This replaces the default radius of 0.5 and keeps the default mask. A target whose edge is
  // 0.25 cells from the finger is hit, one at 0.35 is not.
  references.mainInputHandler = &level.Add<InGameInputHandler>(InGameInputHandler::Config{.tapRadius = 0.3f});
  references.levelClearedTest = &level.Add<MainLevelClearedTest>(Progress().currentLevel);
  references.levelSolution = &level.Add<LevelSolution>();
  references.levelTimer = &level.Add<LevelTimer>();
  references.levelProgression = &level.Add<LevelProgression>(LevelProgression::Config{});
  references.levelReward = &level.Add<LevelReward>();
  references.levelAttempt = &level.Add<LevelPackAttemptCalculator>();
  references.levelErrorHandler = &level.Add<LevelErrorHandler>();
  references.pathHintHandler = &level.Add<PathHintHandler>();
  references.gameUI = &AddInGameUI(scene.AddObject("Interface"));
  references.dataCollector = &AddInGameDataCollector(scene.AddObject("Collectors"));
  references.tutorialScreen = &AddTutorialScreens(scene.AddObject("Tutorial"));
  // It has no entry in the references, so the board cannot reach it through the reference manager.
  level.Add<SimpleLevelInitializer>();

  // The Config is passed by value, so a pointer that is set after this line would not reach the
  // manager.
  level.Add<InGameReferenceManager>(references);
  // Its Init goes through the reference manager, which therefore has to be there first.
  level.Add<GameplayStartPoint>();
}

}  // namespace tavrin
