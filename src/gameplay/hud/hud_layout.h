#pragma once

#include "engine/math/vector.h"
#include "engine/run/run.h"

namespace tavrin {

// Where the popups that point at the HUD find its parts, and the board's fit finds what stands over the board, in
// pixels of the reference screen. Each position is a middle.

inline constexpr float kTopBarHeight = 236;
/// From the middle of the top edge.
inline const Vector2 kClockPosition{0, -144};
/// From the middle of the top edge, where the fit leaves them; one dot with the gap to the next, and the rim.
inline const Vector2 kDotsPosition{0, -kTopBarHeight - 30};
/// The same, from the middle of the top bar's bottom edge.
inline const Vector2 kDotsBelowBar{0, -30};
inline const Vector2 kDotSize{64, 62};
inline constexpr float kDotsRim = 14;
/// From the middle of the bottom edge, where the fit leaves it. The size has room for its badge.
inline const Vector2 kHintButtonPosition{0, 150};
inline const Vector2 kHintButtonSize{230, 230};
/// From the bottom right corner, or the bottom left one if the fit moves it there.
inline const Vector2 kRestartButtonPosition{-124, 132};
inline const Vector2 kRestartButtonSize{150, 160};
/// From the top right corner, in the top bar.
inline const Vector2 kPauseButtonPosition{-124, -112};
inline const Vector2 kPauseButtonSize{136, 136};

/// How far the fit of the board moved the parts of the HUD that stand over it from where they usually are, so that they
/// lie on none of its cells and tracks. Horizontal, in pixels of the reference screen.
struct HudPlaces {
  float hintX = 0;
  float dotsX = 0;
  bool restartOnLeft = false;

  friend bool operator==(const HudPlaces&, const HudPlaces&) = default;
};

inline HudPlaces& CurrentHudPlaces() { return PerRun<HudPlaces>(); }

}  // namespace tavrin
