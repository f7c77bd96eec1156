/*
 * Loads the tutorial levels from tuning in file order, holding both indices to at least 0, the
 * first level.
 */
#include "gameplay/tutorial/tutorial_levels_list.h"

#include "core/data/json_field.h"

namespace tavrin {

TutorialLevelsList TutorialLevelsList::Load() {
  TutorialLevelsList list;
  for (const JsonField& level : LoadTuning("tutorial_levels").Items()) {
    list.levels.push_back({level["packIndex"].AtLeast(0), level["levelIndex"].AtLeast(0)});
  }
  return list;
}

}  // namespace tavrin
