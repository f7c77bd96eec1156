#pragma once

#include "core/scenes/singleton.h"
#include "state/town/game_area_save.h"
#include "state/town/game_area_signals.h"

namespace tavrin {

/// Keeps the town's progress: knows the area being built, pays for goals, and turns changes of the save into signals.
class GameAreaGoalsManager final : public Common::Singleton<GameAreaGoalsManager> {
 public:
  static GameAreasDatabase& Database() { return PerRun<GameAreasDatabase>(); }
  static GameAreaSave& GetSave() { return TownProgress().areaSave.GetValue(); }
  /// The first that is not marked completed, or else the last.
  static const AreaData& CurrentArea() { return *Instance()->currentArea; }

  static bool IsAreaMarkedCompleted(const AreaData& area) { return GetSave().IsAreaCompleted(area.id); }
  static bool IsGoalCompleted(const AreaData& area, const Goal& goal);
  static bool AllGoalsCompleted(const AreaData& area);

  /// Pays for a goal of the current area and records it; the caller checks the stars. For a goal that is completed
  /// already it does nothing, and returns false.
  static bool CompleteGoal(const Goal& goal);
  /// Does nothing while a goal is open.
  static void MarkCurrentAreaCompleted();

  void ResetObject() override;

 private:
  void InitManager() override;
  static const AreaData& FindCurrentArea();

  const AreaData* currentArea = nullptr;
};

inline namespace GameAreaExtensions {

inline const AreaData& CurrentArea() { return GameAreaGoalsManager::CurrentArea(); }
inline bool IsAreaMarkedCompleted(const AreaData& areaData) {
  return GameAreaGoalsManager::IsAreaMarkedCompleted(areaData);
}
inline bool IsGoalCompleted(const Goal& goal, const AreaData& areaData) {
  return GameAreaGoalsManager::IsGoalCompleted(areaData, goal);
}
inline bool AllGoalsCompleted(const AreaData& area) { return GameAreaGoalsManager::AllGoalsCompleted(area); }

inline int GetAreaIndex(const AreaData& areaData) { return GameAreaGoalsManager::Database().FindAreaIndex(areaData); }
/// As the player counts, from 1.
inline int GetAreaNumber(const AreaData& areaData) { return GetAreaIndex(areaData) + 1; }

int GetGoalsCompletedCount(const AreaData& areaData);
/// Within 0..1.
float GetGoalsCompletedPercent(const AreaData& areaData);
/// The first group with an open goal. If there is none: null once the area is marked completed, else its first group.
const AreaGoals::Group* GetIncompleteGoalGroup(const AreaData& areaData);

/// The town ends with its first area, whatever the database holds.
inline bool IsLastGameArea(const AreaData& data) { return data.id == AreaID::Area1; }
bool HasEnoughCurrency(const Goal& goal);

}  // namespace GameAreaExtensions

}  // namespace tavrin
