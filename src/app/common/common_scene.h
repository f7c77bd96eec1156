#pragma once

#include "engine/scene/scenes.h"

namespace tavrin {

/// The scene of the managers that live as long as the run.
void BuildCommonScene(Scene& scene);

}  // namespace tavrin
