#pragma once

#include "town/buildings/building.h"
#include "town/buildings/building_ambient.h"
#include "town/layout/town_plan.h"

namespace tavrin {

struct Plot {
  Building* building = nullptr;
  std::vector<BuildingAmbient*> ambients;
};

/// A new child with all that belongs to one goal: ruin, sign post, works, building, residents and decorations.
Plot AddPlot(Object& parent, const BuildingPlan& plan, const Goal& goal);

}  // namespace tavrin
