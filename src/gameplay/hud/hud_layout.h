#pragma once

#include "engine/math/vector.h"

namespace tavrin {

// Where the popups that point at the HUD find its parts, in pixels of the reference screen.

inline constexpr float kTopBarHeight = 236;
/// From the middle of the top edge.
inline const Vector2 kClockPosition{0, -144};
/// From the middle of the bottom edge.
inline const Vector2 kHintButtonPosition{0, 150};

}  // namespace tavrin
