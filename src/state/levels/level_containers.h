#pragma once

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "state/levels/level_save.h"
#include "state/levels/level_scheme.h"

namespace tavrin {

class ILevelsContainer {
 public:
  virtual ~ILevelsContainer() = default;
  virtual int Count() const = 0;
  virtual LevelSaveReference GetLevelReference(int index) const = 0;
};
using BaseLevelsContainer = ILevelsContainer;

/// A pool of levels that share a scheme.
struct SchemedLevelContainer final : BaseLevelsContainer {
  LevelScheme scheme;
  std::vector<LevelSaveReference> levelReferences;

  const LevelScheme& Scheme() const { return scheme; }
  int Count() const override { return static_cast<int>(levelReferences.size()); }
  LevelSaveReference GetLevelReference(int index) const override { return levelReferences.at(index); }

  static constexpr std::string_view kTypeTag = "SchemedLevelContainer";
  void Fields(auto& field) {
    field("scheme", scheme);
    field("levelReferences", levelReferences);
  }
};

struct SchemedLevelDatabase {
  std::vector<SchemedLevelContainer> schemedLevels;

  const std::vector<SchemedLevelContainer>& GetAllContainers() const { return schemedLevels; }
  /// The first pool of that scheme that has levels. If there is none, that is logged and the result is null.
  const SchemedLevelContainer* GetContainer(const LevelScheme& scheme) const;

  static constexpr std::string_view kTypeTag = "SchemedLevelDatabase";
  void Fields(auto& field) { field("schemedLevels", schemedLevels); }
};

struct BaseLevelPack : BaseLevelsContainer {
  PackDifficulty difficultyLabel = PackDifficulty::Normal;

  PackDifficulty Difficulty() const { return difficultyLabel; }
};

/// A hand-made pack.
struct LevelPack final : BaseLevelPack {
  /// In the order of play.
  std::vector<LevelSaveReference> levelReferences;

  int Count() const override { return static_cast<int>(levelReferences.size()); }
  LevelSaveReference GetLevelReference(int index) const override { return levelReferences.at(index); }

  static constexpr std::string_view kTypeTag = "LevelPack";
  void Fields(auto& field) {
    field("difficultyLabel", difficultyLabel);
    field("levelReferences", levelReferences);
  }
};

/// A pack that picks its levels from a pool when it starts, the same for the same seed, and plays the easiest first.
class LevelPackScheme final : public BaseLevelPack, public IReset {
 public:
  static constexpr int kMostLevels = 100;

  LevelScheme scheme;
  int levels = 5;
  /// Takes the place of the seed that `Init` is given.
  std::optional<int> overrideSeed;

  /// The picks repeat only if the pool is too small.
  void Init(const SchemedLevelDatabase& database, int seed);
  void ResetObject() override { selectedLevels.clear(); }

  int Count() const override { return levels; }
  /// The index is clamped to the picks. Without picks the reference is empty.
  LevelSaveReference GetLevelReference(int index) const override;

  static constexpr std::string_view kTypeTag = "LevelPackScheme";
  void Fields(auto& field) {
    field("difficultyLabel", difficultyLabel);
    field("scheme", scheme);
    field("levels", levels);
    field("overrideSeed", overrideSeed);
  }

 private:
  void SortLevels();

  std::vector<LevelSaveReference> selectedLevels;
};

using LevelBatchConverter = Converter<std::vector<Level>>;

/// Many records in one compressed block. It holds no references, so the game cannot play from it.
class LevelBatch final : public BaseLevelsContainer {
 public:
  static LevelBatch CreateInstance(const std::vector<Level>& levelSave, std::vector<int> difficulty);

  /// Unpacked at the first request, which throws if the block is damaged.
  const std::vector<Level>& CachedLevels() const;
  const std::vector<int>& Difficulty() const { return difficulty; }
  int Count() const override { return static_cast<int>(CachedLevels().size()); }
  LevelSaveReference GetLevelReference(int index) const override;

  static constexpr std::string_view kTypeTag = "LevelBatch";
  void Fields(auto& field) {
    field("compressedLevelData", compressedLevelData);
    field("difficulty", difficulty);
  }

 private:
  Bytes compressedLevelData;
  std::vector<int> difficulty;
  mutable std::optional<std::vector<Level>> cachedLevels;
};

template <>
struct Subtypes<BaseLevelPack> {
  using Types = std::tuple<LevelPack, LevelPackScheme>;
};
template <>
struct Subtypes<BaseLevelsContainer> {
  using Types = std::tuple<LevelPack, SchemedLevelContainer>;
};

}  // namespace tavrin
