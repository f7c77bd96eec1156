#pragma once

#include "state/town/game_areas.h"

namespace tavrin {

/// Pays for a goal of the current area, records it and grants its gift. It does nothing, and returns false, if the goal
/// is bought already, if the stars do not suffice, or if it no longer costs the `shownCost` that the player agreed to.
bool BuyGoal(const Goal& goal, int shownCost);

/// Adds the gift to the wallet, and reports it under the name `item`.
void GiveGoalReward(const GoalReward& reward, std::string_view item);

}  // namespace tavrin
