#pragma once

#include <functional>
#include <string>

#include "engine/time/routine.h"

namespace tavrin {

namespace SetupGameScenes {

/// Loads the game's scenes one after the other, makes the pool scene active and runs the start points. The callback, if
/// there is one, hears 0.2, 0.4, 0.6 and 0.8 on the way, and then a rise to 1 that takes a second.
Routine Setup(std::function<void(float)> loadedPercentCallback = {});
Routine LoadSceneAsync(std::string sceneName);

}  // namespace SetupGameScenes

}  // namespace tavrin
