/*
 * Answers what is built in the town and moves it forward. A purchase spends stars, goes into the
 * save and is then announced; once all goals of the current area are done, the area itself can be
 * marked and the next one becomes current. The save holds goals for one area only, so the queries
 * combine its area marks with the identity of the current area.
 */
#include "state/town/game_area_goals_manager.h"

#include "state/wallet/wallet_managers.h"

namespace tavrin {

// Goal ids repeat from area to area, so the saved ones count only for the current area. Earlier
// areas answer by their mark, and later ones have nothing completed.
bool GameAreaGoalsManager::IsGoalCompleted(const AreaData& area, const Goal& goal) {
  return IsAreaMarkedCompleted(area) || (&area == &CurrentArea() && GetSave().IsGoalCompleted(goal.id));
}

bool GameAreaGoalsManager::AllGoalsCompleted(const AreaData& area) {
  return IsAreaMarkedCompleted(area) ||
         (&area == &CurrentArea() && GetGoalsCompletedCount(area) == area.goals.GetCount());
}

bool GameAreaGoalsManager::CompleteGoal(const Goal& goal) {
  if (IsGoalCompleted(CurrentArea(), goal)) return false;
  Signal::Get<UseStarSignal>().Dispatch(goal.cost);
  Signal::Get<UseStarAnalyticsSignal>().Dispatch({ResourceSourceID::Town, "Building", goal.cost});
  GetSave().GoalCompleted(goal.id);
  Signal::Get<GameAreaGoalCompletedSignal>().Dispatch(goal);
  return true;
}

// The save comes first, since FindCurrentArea() looks for the first area without a mark. The
// reference still names the finished area after the pointer has moved, so the signal carries that
// one.
void GameAreaGoalsManager::MarkCurrentAreaCompleted() {
  const AreaData& area = CurrentArea();
  if (!AllGoalsCompleted(area)) return;
  GetSave().AreaCompleted(area.id);
  Instance()->currentArea = &FindCurrentArea();
  Signal::Get<GameAreaCompletedSignal>().Dispatch(area);
}

// Taking the last area relies on the database refusing an empty list.
const AreaData& GameAreaGoalsManager::FindCurrentArea() {
  for (const AreaData& area : Database().GameAreas()) {
    if (!IsAreaMarkedCompleted(area)) return area;
  }
  return Database().GameAreas().back();
}

void GameAreaGoalsManager::InitManager() {
  currentArea = &FindCurrentArea();
  // A change inside the save does not pass through its setting, so it is handed on here, and the
  // next listener turns it into a signal.
  GetSave().OnChange.AddListener(this, [] { TownProgress().areaSave.CallChangeCallback(); });
  TownProgress().areaSave.OnChange.AddListener(this, [] { Signal::Get<GameAreaProgressChangedSignal>().Dispatch(); });
  // The game may have closed between the last building and the area's gift. The listeners above get this written.
  if (!IsAreaMarkedCompleted(*currentArea)) MarkCurrentAreaCompleted();
}

void GameAreaGoalsManager::ResetObject() {
  GetSave().OnChange.RemoveListeners(this);
  TownProgress().areaSave.OnChange.RemoveListeners(this);
}

// A marked area counts in full, although its goals have left the save.
int GameAreaExtensions::GetGoalsCompletedCount(const AreaData& areaData) {
  return static_cast<int>(
      std::ranges::count_if(areaData.goals.All(), [&](const Goal* goal) { return IsGoalCompleted(*goal, areaData); }));
}

float GameAreaExtensions::GetGoalsCompletedPercent(const AreaData& areaData) {
  return InverseLerp(0, static_cast<float>(areaData.goals.GetCount()),
                     static_cast<float>(GetGoalsCompletedCount(areaData)));
}

const AreaGoals::Group* GameAreaExtensions::GetIncompleteGoalGroup(const AreaData& areaData) {
  const auto& groups = areaData.goals.groups;
  if (groups.empty() || IsAreaMarkedCompleted(areaData)) return nullptr;
  for (const AreaGoals::Group& group : groups) {
    if (!std::ranges::all_of(group.goals, [&](const Goal& goal) { return IsGoalCompleted(goal, areaData); }))
      return &group;
  }
  return &groups.front();
}

bool GameAreaExtensions::HasEnoughCurrency(const Goal& goal) { return StarsManager::Stars() >= goal.cost; }

}  // namespace tavrin
