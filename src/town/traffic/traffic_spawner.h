#pragma once

#include "engine/scene/template.h"
#include "state/town/game_area_save.h"
#include "town/traffic/traffic_item.h"

namespace tavrin {

/// One spawn point, which sends off the traffic that goes with the count of the area's buildings.
class TrafficSpawnGroup final : public Component {
 public:
  struct Group {
    /// It applies at exactly this count.
    int completedGoals = 0;
    Range spawnDelay{0.5f, 1};
    std::vector<Template<TrafficItem>> templates;
  };

  TrafficSpawnGroup(const MoveParam& moveParam, std::vector<Group> groups)
      : moveParam(moveParam), groups(std::move(groups)) {}

  void Init(const AreaData& data) { areaData = &data; }
  void SaveChanged(const GameAreaSave& save);
  /// Null if there is nothing to send.
  TrafficItem* Spawn();

 private:
  void OnFixedStep() override;

  MoveParam moveParam;
  std::vector<Group> groups;
  const AreaData* areaData = nullptr;
  /// Null while it is silent.
  const Group* selectedGroup = nullptr;
  const Template<TrafficItem>* lastSpawned = nullptr;
  /// Seconds to the next spawn.
  float delay = 0;
};

namespace TrafficSpawnGroupHelper {

using Group = TrafficSpawnGroup::Group;

int GoalCompletedCount(const AreaData& areaData, const GameAreaSave& save);
/// The last group for the area's count, or null.
const Group* SelectGroups(std::span<const Group> groups, const AreaData& areaData, const GameAreaSave& save);
/// Draws a template, and tries to make it another than `last`. Null if there is none.
const Template<TrafficItem>* SelectItem(const Group* group, const Template<TrafficItem>* last);

}  // namespace TrafficSpawnGroupHelper

/// Tells its spawn points of the town's progress.
class TrafficSpawner final : public Component, public IReset {
 public:
  explicit TrafficSpawner(std::vector<TrafficSpawnGroup*> groups) : groups(std::move(groups)) {}

  void Init(const AreaData& data);
  void ResetObject() override;
  void AreaSaveChanged();

 private:
  std::vector<TrafficSpawnGroup*> groups;
};

}  // namespace tavrin
