#pragma once

#include <array>

#include "core/game/game_state.h"
#include "core/scenes/singleton.h"
#include "state/levels/level_databases.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

/// Holds the campaign that the settings select. A selection that is made in the middle of a pack waits until the player
/// is back in the menu, or starts the next one.
class NormalModeLevelDatabaseHolder final : public Tracked, public IReset {
 public:
  void Init();
  void ResetObject() override;

  /// If none could be loaded, it has no packs.
  NormalModeLevelDatabase& GetLevelDatabase() { return *loadedLevelDatabase; }
  /// No pack is in play any more: a selection that waited is applied.
  void LeavePack();

 private:
  void ApplySelection();

  NormalModeLevelDatabaseList databaseList;
  std::shared_ptr<NormalModeLevelDatabase> loadedLevelDatabase = std::make_shared<NormalModeLevelDatabase>();
  bool packInPlay = false;
  bool selectionWaits = false;
};

/// The packs after the campaign. Their difficulties and levels follow from the settings and the pack's index alone.
class InfiniteModeLevelDatabaseHolder final : public Tracked, public IReset {
 public:
  static constexpr int LevelPackCount = 3;

  void Init();
  void ResetObject() override;

  const InfiniteLevelDatabase& GetLevelDatabase() const { return levelDatabase; }
  const InfiniteModeSettings& Settings() const { return Progress().infiniteMode.GetValue(); }
  PackDifficulty GetPackDifficulty(int packIndex) const;
  /// Of the infinite pack in play, whatever `packIndex` is. Empty if there is no such level.
  LevelSaveReference GetLevelReference(int packIndex, int levelIndex) const;

 private:
  void InitPackDifficulty();
  void PackStarted(const LevelPackInfo& pack);
  const SchemedLevelContainer& GetContainerWithinDifficulty(SeededRandom& random) const;

  InfiniteLevelDatabase levelDatabase;
  std::array<PackDifficulty, 128> packDifficulties{};
  std::vector<LevelSaveReference> selectedLevels;
};

/// Loads the level databases. The content group "Levels" must be mounted first.
class LevelDatabaseManager final : public Common::Singleton<LevelDatabaseManager> {
 public:
  static NormalModeLevelDatabase& GetNormalModeDatabase() { return GetNormalModeHolder().GetLevelDatabase(); }
  static NormalModeLevelDatabaseHolder& GetNormalModeHolder() { return Instance()->normalModeLevelDatabase; }
  static InfiniteModeLevelDatabaseHolder& GetInfiniteModeDatabase() { return Instance()->infiniteLevelDatabase; }

  void ResetObject() override;

 private:
  void InitManager() override;

  NormalModeLevelDatabaseHolder normalModeLevelDatabase;
  InfiniteModeLevelDatabaseHolder infiniteLevelDatabase;
};

}  // namespace tavrin
