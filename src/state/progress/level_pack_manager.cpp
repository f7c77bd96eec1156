/*
 * Leads the player through the packs using two settings and a counter: packIndex names the pack to
 * start next, currentPack the one started last, and currentLevelIndex the completed levels within
 * it. StartLatestLevelPack copies the first into the second and zeroes the counter. LevelCompleted
 * raises the counter, and on the last level PackCompleted moves packIndex on.
 */
#include "state/progress/level_pack_manager.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "state/progress/level_database_manager.h"

namespace tavrin {
namespace {

BaseLevelPack& NormalPack(int index) { return LevelDatabaseManager::GetNormalModeDatabase().GetPack(index); }

// Null for infinite packs and for normal packs of another class, which need no Init or ResetObject
// here.
LevelPackScheme* GeneratedPack(const LevelPackInfo& pack) {
  return pack.Type() == LevelType::Normal ? dynamic_cast<LevelPackScheme*>(&NormalPack(pack.PackIndex())) : nullptr;
}

}  // namespace

bool LevelPackManager::OnInfiniteMode() {
  // Indexes start at 0, so with 10 campaign packs index 9 is the last of them and 10 is the first
  // infinite one.
  return GetLastestPackIndex() >= LevelDatabaseManager::GetNormalModeDatabase().GetPackCount();
}

LevelPackInfo LevelPackManager::GetLatestLevelPackInfo() {
  const int index = GetLastestPackIndex();
  if (!OnInfiniteMode()) return {index, NormalPack(index).Difficulty()};
  return {index, LevelType::Infinite, LevelDatabaseManager::GetInfiniteModeDatabase().GetPackDifficulty(index)};
}

int LevelPackManager::CurrentPackLevelCount() {
  const LevelPackInfo pack = CurrentLevelPackInfo();
  if (pack.Type() == LevelType::Infinite) return InfiniteModeLevelDatabaseHolder::LevelPackCount;
  if (pack.Type() == LevelType::Normal) return NormalPack(pack.PackIndex()).Count();
  throw std::logic_error(fmt::format("Packs of the type {} are not implemented", pack.Type()));
}

void LevelPackManager::StartLatestLevelPack() {
  // Comes before the pack is looked up, because a selection that waited may replace the database,
  // and with it the pack count and difficulty.
  LevelDatabaseManager::GetNormalModeHolder().LeavePack();
  const LevelPackInfo pack = GetLatestLevelPackInfo();
  PackStarted(pack);
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  Signal::Get<StartLevelSignal>().Dispatch({pack.PackIndex(), pack.Type()});
}

void LevelPackManager::StartNextLevelInCurrentPack() {
  const LevelPackInfo pack = CurrentLevelPackInfo();
  Signal::Get<StartLevelSignal>().Dispatch({pack.PackIndex(), CurrentLevelIndex(), pack.Type()});
}

void LevelPackManager::LevelCompleted() {
  // Without this check, a late call would complete the pack again and send its signal twice. In a
  // pack of 3 levels the counter goes 1, 2, 3, and the third call completes it.
  if (IsCurrentPackCompleted()) return;
  ++Instance()->currentLevelIndex;
  if (IsCurrentPackCompleted()) PackCompleted();
}

void LevelPackManager::PackStarted(LevelPackInfo pack) {
  Instance()->currentLevelIndex = 0;
  Progress().currentPack.SetValue(pack);
  // A generated pack is filled before the start signal goes out, so listeners can already use its
  // levels.
  if (LevelPackScheme* generated = GeneratedPack(pack)) {
    generated->Init(LevelDatabaseManager::GetNormalModeDatabase().SchemedLevelDatabase(), pack.PackIndex());
  }
  Signal::Get<LevelPackStartSignal>().Dispatch(CurrentLevelPackInfo());
}

void LevelPackManager::PackCompleted() {
  const LevelPackInfo pack = CurrentLevelPackInfo();
  // Counts on from the pack that was played, not from packIndex, and stays at the largest int
  // instead of overflowing.
  Progress().packIndex.SetValue(pack.PackIndex() + (pack.PackIndex() < std::numeric_limits<int>::max() ? 1 : 0));
  if (LevelPackScheme* generated = GeneratedPack(pack)) generated->ResetObject();
  Signal::Get<LevelPackCompletedSignal>().Dispatch(CurrentLevelPackInfo());
}

}  // namespace tavrin
