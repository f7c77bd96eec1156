/*
 * Holds the hint cells of each level and finds them either by scanning a list or through a map
 * built beforehand. The database keeps its own map of levels, while the cells of a level go into a
 * single map shared by the run. A level's `CreateCache` must therefore run before `TryGetCached`
 * is asked about its cells, and again when another level takes its place.
 */
#include "state/hints/path_hint_data.h"

#include <algorithm>

#include "core/data/record_json.h"
#include "core/log/debug_log.h"

namespace tavrin {

namespace {

struct CellCache {
  std::map<std::pair<int, int>, PathHintData> cells;
};

auto IsFor(PathHintLevelData::Level level) {
  // The list may hold null entries, which match no level.
  return [level](const PathHintDatabase::Entry& entry) { return entry && entry->targetLevel == level; };
}

}  // namespace

void PathHintData::Check(const JsonField& json) const {
  // Checked even where `overrideDirections` is off and the stored solution's directions are used.
  if (!IsDefined(inDirection) || !IsDefined(outDirection)) json.Fail("a direction must be from 0 to 3");
}

PathHintDatabase::Entry PathHintLevelData::CreateInstance(Level targetLevel, std::vector<PathHintData> data) {
  return std::make_shared<PathHintLevelData>(PathHintLevelData{targetLevel, std::move(data)});
}

void PathHintLevelData::CreateCache() const {
  auto& cells = PerRun<CellCache>().cells;
  // Otherwise cells of the level cached before would still be found for this one.
  cells.clear();
  for (const PathHintData& cell : data) cells[{cell.position.x, cell.position.y}] = cell;
}

bool PathHintLevelData::TryGetCached(Vector2Int position, PathHintData& result) {
  const auto& cells = PerRun<CellCache>().cells;
  const auto found = cells.find({position.x, position.y});
  result = found != cells.end() ? found->second : PathHintData{};
  return found != cells.end();
}

bool PathHintLevelData::TryGetNonCached(Vector2Int position, PathHintData& result) const {
  const auto found = std::ranges::find(data, position, &PathHintData::position);
  result = found != data.end() ? *found : PathHintData{};
  return found != data.end();
}

void PathHintDatabase::CreateCache() {
  // Starts from an empty map, so levels no longer in the list do not linger.
  cache.emplace();
  for (const Entry& entry : levelData) {
    if (entry) {
      (*cache)[entry->targetLevel] = entry;
    } else {
      Logs().PathHint.Exception("Null data found in Database");
    }
  }
}

bool PathHintDatabase::TryGetCached(int packIndex, int levelIndex, const PathHintLevelData*& result) const {
  const PathHintLevelData::Level level{packIndex, levelIndex};
  result = cache && cache->contains(level) ? cache->at(level).get() : nullptr;
  return result != nullptr;
}

bool PathHintDatabase::TryGetNonCached(int packIndex, int levelIndex, const PathHintLevelData*& result) const {
  const auto found = std::ranges::find_if(levelData, IsFor({packIndex, levelIndex}));
  result = found != levelData.end() ? found->get() : nullptr;
  return result != nullptr;
}

void PathHintDatabase::UpdateLevelData(std::span<const Entry> newData) {
  // An empty update changes nothing, and does not build a cache that was not there.
  if (newData.empty()) return;
  for (const Entry& entry : newData) {
    // Entries of `newData` must not be null. If the list holds levels A, B, A, a new A takes the
    // first place and the last is erased, leaving A, B.
    const auto first = std::ranges::find_if(levelData, IsFor(entry->targetLevel));
    if (first == levelData.end()) {
      levelData.push_back(entry);
      continue;
    }
    *first = entry;
    // A later duplicate would hide it in the cache.
    levelData.erase(std::remove_if(first + 1, levelData.end(), IsFor(entry->targetLevel)), levelData.end());
  }
  CreateCache();
}

float PathHintConfig::GetPercent(int attemptCount) const {
  const float shares[] = {_1stAttemptPercent, _2ndAttemptPercent, _3rdAttemptPercent, _4thAttemptPercent,
                          _5thAttemptPercent};
  // Attempt 0 counts as the first, and attempt 9 is clamped to 5 and reads index 4, the last
  // share.
  return active ? shares[std::clamp(attemptCount, 1, 5) - 1] : 0;
}

PathHintSettings::PathHintSettings() {
  const JsonField file = LoadTuning("path_hints");
  config.SetValueSilently(ReadRecord<PathHintConfig>(file["chances"]));
  std::vector<PathHintDatabase::Entry> entries;
  // The vector read from the file lives until the loop ends, so the cells can be moved out of it
  // instead of copied.
  for (auto& level : ReadRecord<std::vector<PathHintLevelData>>(file["hintData"])) {
    entries.push_back(PathHintLevelData::CreateInstance(level.targetLevel, std::move(level.data)));
  }
  // The new database has no cache yet: cached lookups find nothing until `CreateCache` or a
  // non-empty `UpdateLevelData`.
  database = PathHintDatabase(std::move(entries));
}

}  // namespace tavrin
