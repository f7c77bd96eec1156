/*
 * Picks the cells that show an arrow when a level starts, and activates the PathHint on each. Init
 * uses the hints stored for this pack and level if there are any, or else a number of hints that
 * depends on the attempt count; free play gets none. Both ways end in the same Activate, which
 * notes the cell in usedPoints so that random picks can avoid it.
 */
#include "gameplay/hints/path_hint_handler.h"

#include <algorithm>

#include "engine/run/random.h"
#include "gameplay/hints/path_hint.h"
#include "state/hints/path_hint_data.h"
#include "state/progress/play_records.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

constexpr int kMostTries = 100;

// The last point has no successor in the list, so its way out leads to the exit cell.
Vector2Int GetNextPoint(IRibbonSave& record, int index) {
  return index + 1 < std::ssize(record.Points()) ? record.Points()[index + 1] : record.ExitCell();
}

}  // namespace

void PathHintHandler::Init(ILevelSave& level) {
  usedPoints.clear();
  const LevelInformation& info = Progress().currentLevel.GetValue();
  if (info.isFreePlay) return;

  PathHintDatabase& database = PathHints().database;
  if (!database.IsCached()) database.CreateCache();
  const PathHintLevelData* levelData = nullptr;
  database.TryGetCached(info.packIndex, info.levelIndex, levelData) ? ApplyLevelData(level, *levelData)
                                                                    : ApplyRandomHint(level);
}

void PathHintHandler::ApplyLevelData(ILevelSave& level, const PathHintLevelData& levelData) {
  // TryGetCached is called on the type and not on levelData, so this level's cache has to be built
  // before the loop.
  levelData.CreateCache();
  for (IRibbonSave& record : level.Tavrin()) {
    for (PathPoint point{&record, 1}; point.index < std::ssize(record.Points()); ++point.index) {
      PathHintData hint;
      if (!PathHintLevelData::TryGetCached(point.Cell(), hint)) continue;
      const auto [in, out] = hint.InOutVector();
      hint.OverrideDirections() ? Activate(point.Cell(), in, out) : Activate(point);
    }
  }
}

void PathHintHandler::ApplyRandomHint(ILevelSave& level) {
  // Only a path with an inner point can take an arrow.
  std::vector<IRibbonSave*> records;
  for (IRibbonSave& record : level.Tavrin()) {
    if (record.Points().size() >= 3) records.push_back(&record);
  }
  if (records.empty()) return;

  const float share = PathHints().config.GetValue().GetPercent(PlayRecords().attemptCount.GetValue());
  // The fraction is cut off: a share of 0.1 on 36 blocks gives 3 hints, not 4.
  const int count = static_cast<int>(Clamp01(share) * static_cast<float>(level.Blocks().size()));
  // Each path gets one hint at its second point before any random ones. With 4 paths and a count
  // of 6, the last two are random.
  for (int i = 0; i < count; ++i)
    Activate(i < std::ssize(records) ? PathPoint{records[i], 1} : GetRandomPoint(records));
}

PathHintHandler::PathPoint PathHintHandler::GetRandomPoint(const std::vector<IRibbonSave*>& records) const {
  for (int tries = 1;; ++tries) {
    IRibbonSave* record = records[Random::Range(0, static_cast<int>(records.size()))];
    // The upper bound is left out, so a path of 5 points yields index 1, 2 or 3, never an end.
    const PathPoint point{record, Random::Range(1, static_cast<int>(record->Points().size()) - 1)};
    // The last try is taken even if its cell is used, which ends the loop when no free cell is
    // left.
    if (tries == kMostTries || std::ranges::count(usedPoints, point.Cell()) == 0) return point;
  }
}

void PathHintHandler::Activate(PathPoint point) {
  const Vector2Int cell = point.Cell();
  Activate(cell, cell - point.record->Points()[point.index - 1], GetNextPoint(*point.record, point.index) - cell);
}

void PathHintHandler::Activate(Vector2Int cell, Vector2Int in, Vector2Int out) {
  if (auto* hint = InGameReferenceManager::BlockGrid().MechanicAt<PathHint>(cell)) {
    hint->Activate(in, out);
    usedPoints.push_back(cell);
  }
}

}  // namespace tavrin
