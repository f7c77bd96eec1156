/*
 * Has a ribbon that reaches an exit judged by the path finder, and signals whether the level can
 * still be finished. Init takes the record and listens for restarts and ribbon moves; a restart
 * begins the search anew, and a reset drops both the record and the listeners. Hints come from the
 * record until an accepted ribbon strays from its stored path, and then from the last successful
 * search.
 */
#include "gameplay/solver/level_solution.h"

#include <algorithm>

#include "gameplay/blocks/walls/swivel_wall.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

void LevelSolution::Init(ILevelSave& save) {
  levelSave = &save;
  // Called directly to load the search, so the record must be set first.
  LevelRestarted();
  Signal::Get<ResetLevelSignal>().AddListener(this, &LevelSolution::ResetObject);
  Signal::Get<RestartLevelSignal>().AddListener(this, &LevelSolution::LevelRestarted);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &LevelSolution::RibbonPositionChanged);
}

void LevelSolution::ResetObject() {
  levelSave = nullptr;
  useCustomSolution = false;
  pathFinder.ResetObject();
  Signal::RemoveListeners<ResetLevelSignal, RestartLevelSignal, RibbonPositionChangedSignal>(this);
}

std::vector<Vector2Int> LevelSolution::GetRibbonSolution(RibbonColor color) const {
  if (useCustomSolution) return pathFinder.Path(color);
  IRibbonSave* stored = FindStored(color);
  if (!stored) return {};
  std::vector<Vector2Int> path = stored->Points();
  path.push_back(stored->ExitCell());
  return path;
}

void LevelSolution::LevelRestarted() {
  useCustomSolution = false;
  if (levelSave) pathFinder.Init(*levelSave);
}

void LevelSolution::RibbonPositionChanged(IRibbon& ribbon) {
  // An earlier listener of this step may have ended the level.
  if (!levelSave || !InGameReferenceManager::BlockGrid().MechanicAt<ExitPoint>(ribbon.Head())) return;

  if (!Search(ribbon)) {
    Signal::Get<RibbonConnectedToInvalidExitSignal>().Dispatch(ribbon);
    return;
  }
  IRibbonSave* stored = FindStored(ribbon.Color());
  // The ribbon's last point is its exit, which the stored points lack, so A, B, exit is compared
  // as A, B. This is settled before the dispatch, whose listeners may reset the level.
  const bool leftStoredPath =
      stored && !std::ranges::equal(std::span(points).first(points.size() - 1), stored->Points());
  Signal::Get<RibbonConnectedToValidExitSignal>().Dispatch(ribbon);
  if (levelSave && leftStoredPath) useCustomSolution = true;
}

bool LevelSolution::Search(const IRibbon& ribbon) {
  points.clear();
  for (const Vector2Int& point : ribbon.Points()) points.push_back(point);
  swivels.clear();
  for (ISwivelWall& record : levelSave->SwivelWalls()) {
    // Orientations go in by the record's order, which is how the solver numbers its swivels; the
    // record's rotation serves where the board has no swivel.
    const SwivelWall* swivel = InGameReferenceManager::BlockGrid().MechanicAt<SwivelWall>(record.GridPosition());
    swivels.push_back(swivel ? swivel->CurrentOrientation() : record.Rotation());
  }
  return pathFinder.Search(ribbon.Color(), points, swivels);
}

IRibbonSave* LevelSolution::FindStored(RibbonColor color) const {
  if (!levelSave) return nullptr;
  const auto found = std::ranges::find(levelSave->Tavrin(), color, &RibbonSaveClass::color);
  return found == levelSave->Tavrin().end() ? nullptr : &*found;
}

}  // namespace tavrin
