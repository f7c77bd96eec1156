#pragma once

#include "core/game/challenges.h"
#include "state/levels/level_containers.h"

namespace tavrin {

/// Where the three roots of the level content lie.
namespace LevelAddresses {

inline constexpr const char* kNormalModeList = "Data/Levels/NormalModeList";
inline constexpr const char* kInfinite = "Data/Levels/Infinite";
inline constexpr const char* kChallenges = "Data/Levels/Challenges";

}  // namespace LevelAddresses

/// One campaign: its packs in order, and the pools that its generated packs pick from.
struct NormalModeLevelDatabase {
  tavrin::SchemedLevelDatabase schemedDatabase;
  std::vector<std::shared_ptr<BaseLevelPack>> levelPacks;

  const tavrin::SchemedLevelDatabase& SchemedLevelDatabase() const { return schemedDatabase; }
  int GetPackCount() const { return static_cast<int>(levelPacks.size()); }
  /// The index is clamped to the packs. Throws if there are none.
  BaseLevelPack& GetPack(int index) const;
  /// Why it cannot be played through; nothing if it can.
  std::optional<std::string> FindFault() const;

  static constexpr std::string_view kTypeTag = "NormalModeLevelDatabase";
  void Fields(auto& field) {
    field("schemedDatabase", schemedDatabase);
    field("levelPacks", levelPacks);
  }
};

/// The campaigns that remote configuration may choose from. At most one is loaded.
struct NormalModeLevelDatabaseList {
  using NormalModeDatabaseReference = AssetReference<NormalModeLevelDatabase>;
  static constexpr int kDefaultId = 100;

  struct IDDatabase {
    NormalModeDatabaseReference database;
    int id = kDefaultId;

    static constexpr std::string_view kTypeTag = "IDDatabase";
    void Fields(auto& field) {
      field("database", database);
      field("id", id);
    }
  };

  NormalModeDatabaseReference failsafeDatabase;
  std::vector<IDDatabase> levelDatabase;

  /// The failsafe one stands in for an unknown id, and for a database that is unreadable or unsound, which is logged.
  /// Null if the failsafe one is so too.
  std::shared_ptr<NormalModeLevelDatabase> GetDatabaseWithId(int id);
  void UnloadAll();
  bool CheckNoDuplicates() const;

  static constexpr std::string_view kTypeTag = "NormalModeLevelDatabaseList";
  void Fields(auto& field) {
    field("failsafeDatabase", failsafeDatabase);
    field("levelDatabase", levelDatabase);
  }
};

/// The pools of endless play.
struct InfiniteLevelDatabase {
  SchemedLevelContainer failsafe;
  SchemedLevelDatabase infiniteLevelBatch;

  int Count() const { return static_cast<int>(infiniteLevelBatch.schemedLevels.size()); }
  /// An index past the end gives the last pool; a negative one, or an empty pool, gives the failsafe one.
  const SchemedLevelContainer& GetContainer(int index) const;

  static constexpr std::string_view kTypeTag = "InfiniteLevelDatabase";
  void Fields(auto& field) {
    field("failsafe", failsafe);
    field("infiniteLevelBatch", infiniteLevelBatch);
  }
};

struct ChallengeLevelDatabase {
  struct ChallengeLevelContainer {
    ChallengeDifficulty difficulty = ChallengeDifficulty::None;
    std::shared_ptr<BaseLevelsContainer> levelContainer;

    static constexpr std::string_view kTypeTag = "ChallengeLevelContainer";
    void Fields(auto& field) {
      field("difficulty", difficulty);
      field("levelContainer", levelContainer);
    }
  };

  std::vector<ChallengeLevelContainer> dailyLevelContainer;
  std::vector<ChallengeLevelContainer> weeklyLevelContainer;

  /// The index wraps around the pool. Without a pool, or with an empty one, the reference is empty.
  LevelSaveReference GetLevel(TimedChallengeMode mode, ChallengeDifficulty difficulty, int index) const;

  static constexpr std::string_view kTypeTag = "ChallengeLevelDatabase";
  void Fields(auto& field) {
    field("dailyLevelContainer", dailyLevelContainer);
    field("weeklyLevelContainer", weeklyLevelContainer);
  }
};

}  // namespace tavrin
