/*
 * Sends traffic off from a lane's spawn points, matched to how far the area has been built. The
 * spawner passes the save to its points at the start and after each progress signal, and every
 * point then picks its group. Fixed steps count down a random delay and spawn from that group
 * until another is picked.
 */
#include "town/traffic/traffic_spawner.h"

#include "core/pooling/spawn_manager.h"
#include "engine/time/time.h"
#include "state/town/game_area_goals_manager.h"

namespace tavrin {

namespace TrafficSpawnGroupHelper {

int GoalCompletedCount(const AreaData& areaData, const GameAreaSave& save) {
  return static_cast<int>(std::ranges::count_if(
      areaData.Goals().All(), [&save](const Goal* goal) { return save.IsGoalCompleted(goal->ID()); }));
}

const Group* SelectGroups(std::span<const Group> groups, const AreaData& areaData, const GameAreaSave& save) {
  // A completed area counts all its goals, without asking for them one by one. An area that is
  // neither completed nor current counts as 0.
  const int count = save.IsAreaCompleted(areaData.ID())   ? areaData.Goals().GetCount()
                    : areaData.ID() == CurrentArea().ID() ? GoalCompletedCount(areaData, save)
                                                          : 0;
  // Searches from the back, so of two groups with the same count the later wins. The result points
  // into the caller's storage, which has to outlive it.
  const auto found = std::ranges::find(groups.rbegin(), groups.rend(), count, &Group::completedGoals);
  return found == groups.rend() ? nullptr : &*found;
}

const Template<TrafficItem>* SelectItem(const Group* group, const Template<TrafficItem>* last) {
  constexpr int kMostRedraws = 10;
  if (!group || group->templates.empty()) return nullptr;
  const int count = static_cast<int>(group->templates.size());
  if (count == 1) return &group->templates.front();
  for (int redraws = 0;; ++redraws) {
    const Template<TrafficItem>& drawn = group->templates[static_cast<std::size_t>(Random::Range(0, count))];
    // Compares names, not addresses, because groups for different counts can hold copies of the
    // same template. After ten redraws a repeat is accepted, which ends the loop even if all the
    // names are equal.
    if (!last || drawn.Name() != last->Name() || redraws == kMostRedraws) return &drawn;
  }
}

}  // namespace TrafficSpawnGroupHelper

void TrafficSpawnGroup::SaveChanged(const GameAreaSave& save) {
  selectedGroup = TrafficSpawnGroupHelper::SelectGroups(groups, *areaData, save);
}

TrafficItem* TrafficSpawnGroup::Spawn() {
  const Template<TrafficItem>* recipe = TrafficSpawnGroupHelper::SelectItem(selectedGroup, lastSpawned);
  if (!recipe) return nullptr;
  TrafficItem& item = SpawnManager::Spawn(*recipe, &GetObject());
  // A reused item may still lie where its last trip ended, so it goes back to the spawn point
  // before the new one begins.
  item.GetObject().SetLocalPosition({});
  item.Init(moveParam);
  lastSpawned = recipe;
  return &item;
}

void TrafficSpawnGroup::OnFixedStep() {
  // Without a group the delay does not run down. It starts at 0, so the first step with a group
  // spawns at once.
  if (!selectedGroup || (delay -= Time::Delta()) > 0) return;
  delay = GetRandom(selectedGroup->spawnDelay);
  Spawn();
}

void TrafficSpawner::Init(const AreaData& data) {
  for (TrafficSpawnGroup* group : groups) group->Init(data);
  // The signal tells of later changes only, so the first choice is made by hand. The points need
  // their area data before this, as `SaveChanged` dereferences it.
  AreaSaveChanged();
  Signal::Get<GameAreaProgressChangedSignal>().AddListener(this, &TrafficSpawner::AreaSaveChanged);
}

void TrafficSpawner::ResetObject() { Signal::RemoveListeners<GameAreaProgressChangedSignal>(this); }

void TrafficSpawner::AreaSaveChanged() {
  for (TrafficSpawnGroup* group : groups) group->SaveChanged(GameAreaGoalsManager::GetSave());
}

}  // namespace tavrin
