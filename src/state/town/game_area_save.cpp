/*
 * Records the town's progress as a list of finished areas plus the goals of the one in progress.
 * Both lists refuse duplicates, which lets a merge replay the other save through the same methods.
 */
#include "state/town/game_area_save.h"

#include <algorithm>

namespace tavrin {

bool GameAreaSave::IsAreaCompleted(AreaID id) const { return std::ranges::count(completedAreas, id) > 0; }
bool GameAreaSave::IsGoalCompleted(GoalID id) const { return std::ranges::count(completedGoals, id) > 0; }

// The early return matters: recording an old area again would otherwise wipe the goals of the
// current one.
void GameAreaSave::AreaCompleted(AreaID id, bool silent) {
  if (IsAreaCompleted(id)) return;
  completedAreas.push_back(id);
  completedGoals.clear();
  if (!silent) OnChange.Dispatch();
}

void GameAreaSave::GoalCompleted(GoalID id, bool silent) {
  if (IsGoalCompleted(id)) return;
  completedGoals.push_back(id);
  if (!silent) OnChange.Dispatch();
}

void GameAreaSave::Merge(const GameAreaSave& other) {
  for (const AreaID area : other.completedAreas) AreaCompleted(area, true);
  // Goals are taken only if both saves now end with the same area. With Area1 here and Area1,
  // Area2 there, Area2 is added first and its successor's goals follow.
  if (completedAreas.empty() ||
      (!other.completedAreas.empty() && other.completedAreas.back() == completedAreas.back())) {
    for (const GoalID goal : other.completedGoals) GoalCompleted(goal, true);
  }
  OnChange.Dispatch();
}

void GameAreaSaveGameSetting::AreaCompleted(AreaID id) {
  GetValue().AreaCompleted(id);
  CallChangeCallback();
}

void GameAreaSaveGameSetting::GoalCompleted(GoalID id) {
  GetValue().GoalCompleted(id);
  CallChangeCallback();
}

}  // namespace tavrin
