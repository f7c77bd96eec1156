/*
 * Takes a level from its identity to a running board and down again. SceneStartPointInit wires
 * what lasts; after that each StartLevelSignal leads to StartLevel, which resets the old level,
 * finds the save, has the board built, starts the components and then plays the start animation.
 * Free play takes the same path, with a save that is handed in and not loaded.
 * DespawnPooledObjects answers each reset and frees what the level held.
 */
#include "gameplay/level/in_game_manager.h"

#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "engine/time/time.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/effects/gameplay_sound.h"
#include "gameplay/flow/level_collectors.h"
#include "gameplay/flow/level_error_handler.h"
#include "gameplay/flow/level_progression.h"
#include "gameplay/flow/level_reward.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/hints/path_hint_handler.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/level/in_game_camera.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/solver/level_solution.h"
#include "gameplay/train/state/train_states.h"
#include "gameplay/train/train_registry.h"
#include "gameplay/tutorial/tutorial_screen.h"
#include "state/progress/level_database_manager.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin {
namespace {

using References = InGameReferenceManager;

// The daily challenge leaves the switch for the throw below, as would a value outside the enum, so
// the caller never gets an empty reference for an unhandled type.
LevelSaveReference ReferenceTo(const LevelInformation& level) {
  switch (level.type) {
    case LevelType::Normal:
      return LevelDatabaseManager::GetNormalModeDatabase().GetPack(level.packIndex).GetLevelReference(level.levelIndex);
    case LevelType::Infinite:
      return LevelDatabaseManager::GetInfiniteModeDatabase().GetLevelReference(level.packIndex, level.levelIndex);
    case LevelType::DailyChallenge:
      break;
  }
  throw std::logic_error(fmt::format("Starting a level of type {} is not implemented", level.type));
}

}  // namespace

void InGameManager::SceneStartPointInit() {
  // What is wired before the listeners below hears of a level's start before its board is built.
  References::InGameCamera().InitCamera();
  // These are started once for the run, unlike the components in StartLevel, which are started for
  // each level.
  References::LevelAttempt().Init();
  References::LevelReward().Init();
  References::LevelTimer().Init();
  References::DataCollector().Init();
  References::Music().Init();
  References::SoundFader().Init();

  Signal::Get<StartLevelSignal>().AddListener(this, &InGameManager::StartLevel);
  Signal::Get<ResetLevelSignal>().AddListener(this, &InGameManager::DespawnPooledObjects);
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, &InGameManager::CheckCosmicStrip);
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, &InGameManager::ReserveBoard);
  // The state is announced last, so that everything wired above can hear it.
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
}

// Both listeners of SplashScreenClosedSignal go with its one mention, since they share this owner.
void InGameManager::ResetObject() {
  Signal::RemoveListeners<StartLevelSignal, ResetLevelSignal, SplashScreenClosedSignal>(this);
}

void InGameManager::StartFreePlay(std::shared_ptr<ILevelSave> save, int difficulty, int packIndex) {
  // The save and the difficulty must be set before the dispatch, because StartLevel runs within
  // it. The reset there leaves both alone, and the save is kept afterwards.
  freePlayLevel = std::move(save);
  levelDifficulty = difficulty;
  LevelInformation level(packIndex, LevelType::Normal);
  level.isFreePlay = true;
  Signal::Get<StartLevelSignal>().Dispatch(level);
}

void InGameManager::StartLevel(LevelInformation level) {
  // The reset must come before the load: DespawnPooledObjects unloads lastLevelSaveReference,
  // which would otherwise already be the new level's.
  Signal::Get<ResetLevelSignal>().Dispatch();
  // The mark is set before the level is stored, so that whoever reads the setting sees it.
  if (!level.isFreePlay && tutorialLevelList.IsTutorial(level)) level.SetTutorial();
  currentLevelInfo.SetValue(level);

  const std::shared_ptr<ILevelSave> save = level.isFreePlay ? freePlayLevel : LoadLevel(level);
  // A null free-play save ends here too. The old level is gone by then, and levelRunning stays
  // false.
  if (!save) throw std::runtime_error(fmt::format("Level {} could not be loaded", level.ToString()));
  // The board has to stand before the components below start on it.
  References::SetupLevel().Setup(save);
  levelRunning = true;

  // This order is also the order in which they hear each signal of the level.
  References::InGameCamera().Init();
  References::InGameUI().Init();
  References::MainInputHandler().Init();
  References::BlockGrid().Init();
  References::RibbonGrid().Init();
  References::TrainRegistry().Init();
  TrackQueueHelper::Init();
  References::LevelClearedTest().Init(*save);
  References::LevelSolution().Init(*save);
  References::LevelErrorHandler().Init(*save);
  References::LevelProgression().Init();
  References::PathHintHandler().Init(*save);
  References::TutorialScreen().Init(level);

  startAnimation = StartRoutine(PlayStartAnimation());
}

std::shared_ptr<ILevelSave> InGameManager::LoadLevel(const LevelInformation& level) {
  lastLevelSaveReference = ReferenceTo(level);
  std::shared_ptr<ILevelSave> save = LoadPlayableLevel(lastLevelSaveReference);
  // The difficulty comes from the record behind the reference, not from the playable save. If the
  // load fails, the earlier number stays.
  if (save) levelDifficulty = lastLevelSaveReference.Load()->Difficulty();
  return save;
}

// One routine for both signals, so that the end can never come first.
Routine InGameManager::PlayStartAnimation() {
  // The end is fixed before the wait for the fixed step, so that this wait counts towards the
  // total. With a total of 0.15 s and a step that took 0.02 s, 0.13 s remain; if the step took
  // longer than the total, the wait is zero.
  const double end = Time::Now() + References::AnimationSettings().ribbon.spawnAnimRibbonParam.TotalTime();
  co_await NextFixedStep();
  Guarded([] { Signal::Get<LevelStartAnimation_StartSignal>().Dispatch(); });
  co_await WaitSeconds(static_cast<float>(std::max(end - Time::Now(), 0.0)));
  // This must follow the start signal, since only it or a reset lifts the input block that the
  // start sets.
  Signal::Get<LevelStartAnimation_EndSignal>().Dispatch();
}

void InGameManager::DespawnPooledObjects() {
  // The routine is stopped first, so that the old level's end signal cannot come during the next
  // level.
  startAnimation.Stop();
  levelRunning = false;
  Signal::Get<DespawnGameplayPooledObjects>().Dispatch();
  // Before the first level and after free play the reference is empty, so Unload is also called on
  // a default one.
  lastLevelSaveReference.Unload();
  lastLevelSaveReference = {};
}

void InGameManager::ReserveBoard() { References::SetupLevel().Reserve(kReservedBlocks, kReservedFew); }

void InGameManager::CheckCosmicStrip() {
  // The strip is shown only while the latest pack is the first, index 0. The state leaves InMenu
  // before the popup opens.
  if (LevelPackManager::GetLatestLevelPackInfo().packIndex != 0) return;
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Show(PopupScreen::StoryComicStrip);
}

}  // namespace tavrin
