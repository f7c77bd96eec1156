#pragma once

#include "engine/math/curve.h"

namespace tavrin {

namespace ColorExtensions {

[[nodiscard]] constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// That one colour throughout, with `alpha` in place of its own.
inline Gradient ToGradient(Color color, float alpha = 1) { return color.WithAlpha(alpha); }

}  // namespace ColorExtensions

namespace ColorHelper {

using ColorExtensions::SetAlpha;

}  // namespace ColorHelper

}  // namespace tavrin
