#pragma once

#include <cstdint>

namespace tavrin {

/// The standard ways of getting from 0 to 1. Tuning files hold these numbers, so the order is fixed.
// clang-format off
enum class Ease : std::uint8_t {
  /// Eases like `OutQuad`.
  Unset,
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  /// There, back and there again.
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// Exactly 0 up to a share of 0 and exactly 1 from 1 on. In between, the elastic and back eases overshoot.
float Eased(Ease ease, float share);

}  // namespace tavrin
