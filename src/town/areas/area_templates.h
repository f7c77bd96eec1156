#pragma once

#include "town/areas/world_area_spawner.h"
#include "town/layout/town_plan.h"

namespace tavrin {

/// The templates that build the areas of `plan`, which must outlast them.
WorldAreaTemplateDatabase AreaTemplates(const TownPlan& plan);

}  // namespace tavrin
