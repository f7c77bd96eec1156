#pragma once

#include "engine/scene/scenes.h"

namespace tavrin {

/// The first scene: logos, version check, download, the other scenes, the tap. It unloads itself at the end.
void BuildLoadingScene(Scene& scene);

}  // namespace tavrin
