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
  // Showing a picture whose drawing is still under way also waits for that, the longer the earlier it is begun: among
  // the quicker showings are those that only handed the picture on.
  const auto quick = sorted.begin() + static_cast<std::ptrdiff_t>(kind.count / 5);
  std::nth_element(sorted.begin(), quick, end);
  kind.quick = *quick;
}

}  // namespace tavrin
