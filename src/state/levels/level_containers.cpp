/*
 * Draws the levels of generated packs from a pool, and stores whole lists of levels as one
 * compressed block. A generated pack has no levels to hand out until `Init` has found the pool,
 * drawn from it by seed and sorted the picks by difficulty. A batch is compressed when it is
 * created, then unpacked on demand and kept.
 */
#include "state/levels/level_containers.h"

#include <algorithm>
#include <map>

#include "core/log/debug_log.h"
#include "core/random/seeded_random.h"
#include "state/serialization/compression.h"

namespace tavrin {

const SchemedLevelContainer* SchemedLevelDatabase::GetContainer(const LevelScheme& scheme) const {
  for (const SchemedLevelContainer& pool : schemedLevels) {
    if (pool.scheme == scheme && pool.Count() > 0) return &pool;
  }
  Console::Error(fmt::format("Cannot find levels for Scheme = [{}].", scheme.ToString()));
  return nullptr;
}

void LevelPackScheme::Init(const SchemedLevelDatabase& database, int seed) {
  constexpr int kMostRedraws = 50;
  selectedLevels.clear();
  const SchemedLevelContainer* pool = database.GetContainer(scheme);
  if (!pool) return;

  SeededRandom random(overrideSeed.value_or(seed));
  std::vector<int> picks;
  for (int level = 0; level < levels; ++level) {
    int pick = random.Next(pool->Count());
    // The limit ends the search when the pool is too small. With 3 levels for 5 places, once all 3
    // are picked, each later pick uses up its 50 redraws and stays a repeat.
    for (int redraws = 0; redraws < kMostRedraws && std::ranges::count(picks, pick) > 0; ++redraws)
      pick = random.Next(pool->Count());
    picks.push_back(pick);
    selectedLevels.push_back(pool->GetLevelReference(pick));
  }
  SortLevels();
}

void LevelPackScheme::SortLevels() {
  // Picks of equal difficulty stay as they were drawn, so that a pack is the same in every build.
  std::multimap<int, LevelSaveReference> byDifficulty;
  for (const LevelSaveReference& pick : selectedLevels) {
    const auto asset = LevelSaveReference(pick).Load();
    // One level that fails to load leaves the whole pack in the order drawn.
    if (!asset) return;
    byDifficulty.emplace(asset->Difficulty(), pick);
  }
  std::ranges::transform(byDifficulty, selectedLevels.begin(), [](const auto& entry) { return entry.second; });
}

LevelSaveReference LevelPackScheme::GetLevelReference(int index) const {
  if (selectedLevels.empty()) return {};
  // With 5 picks, index 7 gives pick 4 and index -1 gives pick 0.
  return selectedLevels[std::clamp(index, 0, static_cast<int>(selectedLevels.size()) - 1)];
}

LevelBatch LevelBatch::CreateInstance(const std::vector<Level>& levelSave, std::vector<int> difficulty) {
  // Levels and difficulties are matched by position.
  if (levelSave.size() != difficulty.size())
    throw std::invalid_argument("LevelSave and Difficulty count should be same");
  LevelBatch batch;
  batch.compressedLevelData = CompressionUtility::Compress(LevelBatchConverter().Convert(levelSave).value());
  batch.difficulty = std::move(difficulty);
  return batch;
}

const std::vector<Level>& LevelBatch::CachedLevels() const {
  // A failed conversion leaves the cache empty, so the next call tries again.
  if (!cachedLevels) cachedLevels = LevelBatchConverter().Convert(CompressionUtility::Decompress(compressedLevelData));
  if (!cachedLevels) throw std::runtime_error("A level batch cannot be read");
  return *cachedLevels;
}

LevelSaveReference LevelBatch::GetLevelReference(int) const {
  throw std::logic_error("Needs change to support LevelSaveReference");
}

}  // namespace tavrin
