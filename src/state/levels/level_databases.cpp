/*
 * Finds the content to play: a campaign by id, an endless pool by index, or a challenge level by
 * mode and difficulty. A campaign is checked as soon as it is loaded, and one with a fault is
 * unloaded and gives way to the failsafe. Pack and endless lookups limit the index to what exists,
 * while challenges wrap it.
 */
#include "state/levels/level_databases.h"

#include <algorithm>

#include "core/log/debug_log.h"
#include "core/random/array_helper.h"

namespace tavrin {
namespace {

std::shared_ptr<NormalModeLevelDatabase> LoadIfSound(AssetReference<NormalModeLevelDatabase>& reference) {
  auto database = reference.Load();
  const auto fault = database ? database->FindFault() : std::nullopt;
  // A failed load has no fault to report, so its null leaves here too, without the message below.
  if (!fault) return database;
  Logs().LevelStorage.Exception(fmt::format("{} was refused: {}", reference.Address(), *fault));
  reference.Unload();
  return nullptr;
}

}  // namespace

BaseLevelPack& NormalModeLevelDatabase::GetPack(int index) const {
  if (levelPacks.empty()) throw std::out_of_range("The level database has no packs");
  return *levelPacks[std::clamp(index, 0, GetPackCount() - 1)];
}

std::optional<std::string> NormalModeLevelDatabase::FindFault() const {
  if (levelPacks.empty()) return "it has no packs";
  for (int index = 0; index < GetPackCount(); ++index) {
    const BaseLevelPack* pack = levelPacks[index].get();
    if (!pack || pack->Count() <= 0) return fmt::format("pack {} has no levels", index);
    // For a generated pack `Count` is only the number of levels it asks for, so the pool that
    // `Init` will draw from has to be looked up as well.
    const auto* generated = dynamic_cast<const LevelPackScheme*>(pack);
    if (!generated) continue;
    if (generated->levels > LevelPackScheme::kMostLevels) return fmt::format("pack {} has too many levels", index);
    if (!schemedDatabase.GetContainer(generated->scheme)) return fmt::format("pack {} has no pool to pick from", index);
  }
  return std::nullopt;
}

std::shared_ptr<NormalModeLevelDatabase> NormalModeLevelDatabaseList::GetDatabaseWithId(int id) {
  // Everything is released before the search, so that the previous campaign is not kept beside the
  // new one.
  UnloadAll();
  const auto entry = std::ranges::find(levelDatabase, id, &IDDatabase::id);
  if (entry != levelDatabase.end() && entry->database) {
    if (auto database = LoadIfSound(entry->database)) return database;
  }
  return LoadIfSound(failsafeDatabase);
}

void NormalModeLevelDatabaseList::UnloadAll() {
  failsafeDatabase.Unload();
  for (IDDatabase& entry : levelDatabase) entry.database.Unload();
}

bool NormalModeLevelDatabaseList::CheckNoDuplicates() const {
  return std::ranges::all_of(levelDatabase, [this](const IDDatabase& entry) {
    // An entry counts itself, so a unique id gives 1. Two entries with id 100 give 2 and fail the
    // check.
    return std::ranges::count(levelDatabase, entry.id, &IDDatabase::id) == 1;
  });
}

const SchemedLevelContainer& InfiniteLevelDatabase::GetContainer(int index) const {
  // An empty list has to leave here, because the limit below would be index -1. With 3 pools,
  // index 7 gives pool 2.
  if (index < 0 || Count() == 0) return failsafe;
  const SchemedLevelContainer& pool = infiniteLevelBatch.schemedLevels[std::min(index, Count() - 1)];
  return pool.Count() > 0 ? pool : failsafe;
}

LevelSaveReference ChallengeLevelDatabase::GetLevel(TimedChallengeMode mode, ChallengeDifficulty difficulty,
                                                    int index) const {
  if (mode != TimedChallengeMode::Daily && mode != TimedChallengeMode::Weekly) return {};
  const auto& entries = mode == TimedChallengeMode::Daily ? dailyLevelContainer : weeklyLevelContainer;
  const auto entry = std::ranges::find(entries, difficulty, &ChallengeLevelContainer::difficulty);
  if (entry == entries.end()) return {};

  const BaseLevelsContainer* pool = entry->levelContainer.get();
  // The wrap keeps the index inside the pool, whose lookup throws past the end: with 7 levels,
  // index 9 gives level 2.
  if (pool && pool->Count() > 0) return pool->GetLevelReference(ArrayHelper::LoopIndex(index, pool->Count()));
  Logs().LevelStorage.Exception(fmt::format("The {} {} challenge has no levels", mode, difficulty));
  return {};
}

}  // namespace tavrin
