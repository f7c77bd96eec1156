#pragma once

#include "town/background/parallax.h"

namespace tavrin {

/// Fills `root` with the sky, the weather, the hills and the meadow, which go on without end.
BackgroundScroller& AddBackdrop(Object& root);

}  // namespace tavrin
