#pragma once

#include <memory>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/level_game_settings.h"
#include "engine/scene/component.h"
#include "gameplay/tutorial/tutorial_levels_list.h"
#include "state/levels/level_save.h"

namespace tavrin {

/// Turns a level's identity into a running board, all within `StartLevelSignal`. A level lasts until the next
/// `ResetLevelSignal`.
class InGameManager final : public Component, public virtual IReset {
 public:
  InGameManager(LevelInformationGameSetting& currentLevelInfo, TutorialLevelsList tutorialLevelList)
      : currentLevelInfo(currentLevelInfo), tutorialLevelList(std::move(tutorialLevelList)) {}

  /// Wires what lasts for the whole run.
  void SceneStartPointInit();
  void ResetObject() override;

  /// Raises `StartLevelSignal` for a sound record that is in no pack; see `LevelInformation::isFreePlay`. The HUD
  /// unlocks by `packIndex`.
  void StartFreePlay(std::shared_ptr<ILevelSave> save, int difficulty = 0, int packIndex = 0);

  bool IsLevelRunning() const { return levelRunning; }
  /// The difficulty number of the level that is running.
  int LevelDifficulty() const { return levelDifficulty; }
  const LevelSaveReference& LastLevelSaveReference() const { return lastLevelSaveReference; }

 private:
  void OnDestroyed() override { ResetObject(); }

  void StartLevel(LevelInformation level);
  std::shared_ptr<ILevelSave> LoadLevel(const LevelInformation& level);
  Routine PlayStartAnimation();
  void DespawnPooledObjects();
  void CheckCosmicStrip();
  /// Once the town is open, the pools build a board's worth of objects over its idle frames, so that the first level
  /// does not build them all in the frame in which it starts. Larger boards build the rest then.
  void ReserveBoard();
  static constexpr std::size_t kReservedBlocks = 24;
  /// Of each ribbon's part, and of each mechanic that not every block has.
  static constexpr std::size_t kReservedFew = 4;

  LevelInformationGameSetting& currentLevelInfo;
  TutorialLevelsList tutorialLevelList;
  LevelSaveReference lastLevelSaveReference;
  std::shared_ptr<ILevelSave> freePlayLevel;
  RoutineHandle startAnimation;
  int levelDifficulty = 0;
  bool levelRunning = false;
};

}  // namespace tavrin
