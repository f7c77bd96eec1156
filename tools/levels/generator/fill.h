#pragma once

#include <functional>
#include <map>
#include <vector>

#include "levels/generator/plan.h"

namespace tavrin::levels {

/// Makes the levels of a plan, no two alike. A level laid by hand takes the place of a recipe, or follows a pack's
/// last. The result does not depend on `threads`. `progress` hears how many levels of how many are done, one call at a
/// time.
void FillShelves(std::vector<Shelf>& shelves, const std::map<Place, Puzzle>& handLaid, int threads,
                 const std::function<void(int, int)>& progress);

}  // namespace tavrin::levels
