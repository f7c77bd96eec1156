#pragma once

#include "services/collectors/data_collector.h"
#include "town/buildings/tap_behaviours.h"

namespace tavrin {

class GameWorldDataCollector final : public DataCollector {};

/// Reports each building that is bought.
class BuildingDataCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void AreaGoalCompleted(const Goal& goal);
};

/// Reports each tap on a resident.
class SimDataCollection final : public BaseDataCollector {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void SimInteracted(AreaID area, GoalID goal, SimID sim);
};

}  // namespace tavrin
