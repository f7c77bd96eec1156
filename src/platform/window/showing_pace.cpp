#include "platform/window/showing_pace.h"

#include <algorithm>

namespace tavrin {

// Delays the quicker kind of showing by the gap between medians: at 6 ms drawn and 2 ms undrawn,
// an undrawn picture waits 4 ms. The limit must not be negative.
double ShowingPace::Delay(bool drew, double most) const {
  const Kind& kind = kinds[drew];
  const Kind& other = kinds[!drew];
  if (kind.count == 0 || other.count == 0) return 0;
  return std::clamp(other.middle - kind.middle, 0.0, most);
}

void ShowingPace::Took(bool drew, double seconds) {
  Kind& kind = kinds[drew];
  kind.seconds[kind.next] = std::max(0.0, seconds);
  kind.next = (kind.next + 1) % kKept;
  kind.count = std::min(kind.count + 1, kKept);
  // Sorted as a copy, since the ring must keep its order of age.
  std::array<double, kKept> sorted = kind.seconds;
  const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(kind.count);
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(kind.count / 2);
  std::nth_element(sorted.begin(), middle, end);
  kind.middle = *middle;
}

}  // namespace tavrin
