#pragma once

#include "town/layout/town_plan.h"
#include "town/traffic/traffic_spawner.h"

namespace tavrin {

/// A new child with the spawn points of a lane, whose plan must outlast it.
TrafficSpawner& AddLane(Object& parent, const LanePlan& lane);

}  // namespace tavrin
