#include "platform/window/present_lead.h"

#include <algorithm>

namespace tavrin {

void PresentLead::Took(bool drew, double seconds) {
  Kind& kind = kinds[drew];
  kind.seconds[kind.next] = std::max(0.0, seconds);
  kind.next = (kind.next + 1) % kKept;
  kind.count = std::min(kind.count + 1, kKept);
  std::array<double, kKept> sorted = kind.seconds;
  const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(kind.count);
  const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(kind.count / 2);
  std::nth_element(sorted.begin(), middle, end);
  kind.middle = *middle;
}

}  // namespace tavrin
