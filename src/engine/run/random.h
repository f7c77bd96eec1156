#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace tavrin {

/// The run's shared random source. Its draws depend on the run's seed alone, whatever the standard library.
class Random final {
 public:
  Random();

  /// Within 0..1, 1 excluded.
  static float Value();
  static float Range(float min, float max);
  /// `max` is excluded; an empty range gives `min`.
  static int Range(int min, int max);
  static Vector2 InsideUnitCircle();
  static std::uint64_t Bits();

 private:
  std::uint64_t state;
};

}  // namespace tavrin
