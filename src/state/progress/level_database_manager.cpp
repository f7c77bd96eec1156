/*
 * Loads the level databases and settles which levels a pack gets. The normal holder swaps its
 * database when the selected ID changes, but puts that off while a pack is in play. The infinite
 * holder builds a table of difficulties once in Init, then draws a pack's levels when
 * LevelPackStartSignal arrives and forgets them on LevelPackCompletedSignal. Its draws come from
 * seeded generators, so the same settings and database give the same packs again.
 */
#include "state/progress/level_database_manager.h"

#include "core/random/array_helper.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"

namespace tavrin {

void NormalModeLevelDatabaseHolder::Init() {
  if (const auto list = AssetReference<NormalModeLevelDatabaseList>(LevelAddresses::kNormalModeList).Load())
    databaseList = *list;
  ApplySelection();

  Progress().selectedLevelDatabaseID.OnChange.AddListener(this, &NormalModeLevelDatabaseHolder::ApplySelection);
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { packInPlay = true; });
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) {
    if (state == GameState::InMenu) LeavePack();
  });
}

void NormalModeLevelDatabaseHolder::ResetObject() {
  databaseList.UnloadAll();
  loadedLevelDatabase = std::make_shared<NormalModeLevelDatabase>();
  Progress().selectedLevelDatabaseID.OnChange.RemoveListeners(this);
  Signal::RemoveListeners<LevelPackStartSignal, GameStateSignal>(this);
}

void NormalModeLevelDatabaseHolder::LeavePack() {
  // Must be cleared first, because ApplySelection would otherwise see a pack in play and go on
  // waiting.
  packInPlay = false;
  if (selectionWaits) ApplySelection();
}

void NormalModeLevelDatabaseHolder::ApplySelection() {
  // Doubles as the note that LeavePack reads later. The ID itself is not stored: it is read again
  // when the wait ends, so of several selections made during one pack the last counts.
  selectionWaits = packInPlay;
  if (selectionWaits) return;
  // An ID that the list cannot resolve leaves the present database in place, so
  // loadedLevelDatabase does not become null here.
  if (auto database = databaseList.GetDatabaseWithId(Progress().selectedLevelDatabaseID.GetValue()))
    loadedLevelDatabase = std::move(database);
}

void InfiniteModeLevelDatabaseHolder::Init() {
  InitPackDifficulty();
  if (const auto database = AssetReference<InfiniteLevelDatabase>(LevelAddresses::kInfinite).Load())
    levelDatabase = *database;
  Signal::Get<LevelPackStartSignal>().AddListener(this, &InfiniteModeLevelDatabaseHolder::PackStarted);
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, [this] { selectedLevels.clear(); });
}

void InfiniteModeLevelDatabaseHolder::ResetObject() {
  levelDatabase = {};
  Signal::RemoveListeners<LevelPackStartSignal, LevelPackCompletedSignal>(this);
}

PackDifficulty InfiniteModeLevelDatabaseHolder::GetPackDifficulty(int packIndex) const {
  return packDifficulties[ArrayHelper::LoopIndex(packIndex, static_cast<int>(packDifficulties.size()))];
}

// Levels exist here only between the start and the completion of an infinite pack. Outside that
// time, or for an index out of range, the reference is empty.
LevelSaveReference InfiniteModeLevelDatabaseHolder::GetLevelReference(int, int levelIndex) const {
  return levelIndex >= 0 && levelIndex < std::ssize(selectedLevels) ? selectedLevels[levelIndex] : LevelSaveReference();
}

void InfiniteModeLevelDatabaseHolder::InitPackDifficulty() {
  constexpr int kSeed = 1001;
  constexpr std::array kSpecial{PackDifficulty::Bonus, PackDifficulty::Hard, PackDifficulty::VeryHard};

  // Remote configuration may send bounds that are negative, or the wrong way round.
  const MinMaxInt bounds = Settings().normalLevelConsecutiveCount;
  // Puts the bounds in order and lifts negatives to 0. Min 5 and Max -2 become 0 and 5. Without
  // this a negative draw could move the index in the loop below backwards.
  const MinMaxInt run{std::max(std::min(bounds.Min, bounds.Max), 0), std::max({bounds.Min, bounds.Max, 0})};

  SeededRandom random(kSeed);
  packDifficulties.fill(PackDifficulty::Normal);
  // Jumps from one special pack to the next. From 0, a draw of 2 moves next to 3: packs 0 to 2
  // stay normal and pack 3 is special. The loop then steps to 4, where a draw of 0 leaves pack 4
  // normal and makes pack 5 special.
  for (std::size_t next = 0; next < packDifficulties.size(); ++next) {
    next += static_cast<std::size_t>(MinMaxExtensions::Random(run, random)) + 1;
    // The last jump can land beyond the table, hence the second check.
    if (next < packDifficulties.size()) packDifficulties[next] = ArrayHelper::SelectRandom(kSpecial, random);
  }
}

void InfiniteModeLevelDatabaseHolder::PackStarted(const LevelPackInfo& pack) {
  constexpr int kDrawnLevels = 5;
  if (pack.Type() != LevelType::Infinite) return;

  selectedLevels.clear();
  // Seeding with the pack's index gives a replayed pack the same levels. The generator is also
  // handed to the pool's choice, so the levels continue its sequence, and an added or dropped draw
  // there changes them too.
  SeededRandom random(pack.PackIndex());
  const SchemedLevelContainer& pool = GetContainerWithinDifficulty(random);
  if (pool.Count() == 0) return Console::Error("The infinite level database has no levels");

  std::vector<int> drawn;
  // Levels do not repeat until the pool runs out. With 3 levels in the pool, the first three picks
  // all differ, then drawn is emptied and the last two differ from each other but repeat earlier
  // ones.
  while (selectedLevels.size() < kDrawnLevels) {
    // A small pool starts over once all its levels are drawn.
    if (std::ssize(drawn) == pool.Count()) drawn.clear();
    const int index = random.Next(pool.Count());
    if (ArrayHelper::InArray(index, drawn)) continue;
    drawn.push_back(index);
    selectedLevels.push_back(pool.GetLevelReference(index));
  }
}

// Draws pools until one lies wholly inside the window, ends included: for a window of 3 to 6, a
// pool of 4 to 6 passes and one of 2 to 5 does not. After 101 redraws the pool in hand is taken
// whatever its range, so that a window which no pool fits cannot loop forever.
const SchemedLevelContainer& InfiniteModeLevelDatabaseHolder::GetContainerWithinDifficulty(SeededRandom& random) const {
  constexpr int kMostRedraws = 101;
  const MinMaxInt window = Settings().difficultyRanges;
  for (int redraws = 0;; ++redraws) {
    const SchemedLevelContainer& pool = levelDatabase.GetContainer(random.Next(levelDatabase.Count()));
    const DifficultyRangeInt range = pool.Scheme().Difficulty();
    if (redraws == kMostRedraws || (range.start >= window.Min && range.end <= window.Max)) return pool;
  }
}

void LevelDatabaseManager::InitManager() {
  normalModeLevelDatabase.Init();
  infiniteLevelDatabase.Init();
}

void LevelDatabaseManager::ResetObject() {
  normalModeLevelDatabase.ResetObject();
  infiniteLevelDatabase.ResetObject();
}

}  // namespace tavrin
