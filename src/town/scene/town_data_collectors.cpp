/*
 * Turns two town signals into analytics events: a completed area goal and a tap on a resident.
 * Each collector listens from Init until ResetObject and joins the ids with colons to form the
 * event's name.
 */
#include "town/scene/town_data_collectors.h"

#include "services/analytics/game_stats_events.h"
#include "state/progress/level_pack_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_managers.h"

namespace tavrin {

void BuildingDataCollection::Init() {
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &BuildingDataCollection::AreaGoalCompleted);
}

void BuildingDataCollection::ResetObject() { Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this); }

void BuildingDataCollection::AreaGoalCompleted(const Goal& goal) {
  // The pack index counts from zero and the level from one, so index 41 is reported as level 42.
  // The stars are those held when the event is sent.
  DesignEvent(fmt::format("Building:Completed:{}:{}", CurrentArea().ID(), goal.ID()))
      .Send({{"Stars", StarsManager::Stars()}, {"Level", LevelPackManager::GetLastestPackIndex() + 1}});
}

void SimDataCollection::Init() {
  Signal::Get<SimTapAnalyticsSignal>().AddListener(this, &SimDataCollection::SimInteracted);
}

void SimDataCollection::ResetObject() { Signal::RemoveListeners<SimTapAnalyticsSignal>(this); }

void SimDataCollection::SimInteracted(AreaID area, GoalID goal, SimID sim) {
  DesignEvent(fmt::format("SimTap:{}:{}:{}", area, goal, sim)).Send();
}

}  // namespace tavrin
