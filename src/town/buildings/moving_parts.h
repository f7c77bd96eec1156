#pragma once

#include "engine/scene/object.h"
#include "town/layout/town_plan.h"

namespace tavrin {

/// Fills `root` with the sails, flags, hands and smoke of a building, which move while it is active.
void AddMovingParts(Object& root, const BuildingPlan& plan);

}  // namespace tavrin
