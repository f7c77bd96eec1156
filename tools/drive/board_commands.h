#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "drive/driver.h"
#include "state/levels/level.h"

namespace tavrin {

/// Clears the screen and starts the level as free play, in the frame that runs next. The splash must have closed.
void StartFreePlayLevel(Level level, int difficulty = 0);

/// Clears the screen, starts a level from its JSON form as free play, and runs one frame. Throws, changing nothing, if
/// the level is malformed or the splash is still up.
void StartLevelFromJson(Driver& driver, std::string_view json);

/// The level that is running, its cells in window pixels and its ribbons. Null outside a level.
nlohmann::ordered_json DescribeBoard(const Driver& driver);

}  // namespace tavrin
