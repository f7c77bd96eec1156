/*
 * Cuts a span down to whole seconds, then prints the largest unit that is not zero with the next
 * one below.
 */
#include "core/numbers/time_span_extensions.h"

#include <fmt/format.h>
#include <algorithm>

namespace tavrin {

std::string TimeSpanExtensions::ToStandardFormat(std::chrono::duration<double> time) {
  // The cap keeps the cast within 64 bits; a NaN fails the comparison and counts as 0.
  const auto seconds = time.count() > 0 ? static_cast<std::int64_t>(std::min(time.count(), 1e15)) : 0;
  const auto minutes = seconds / 60;
  const auto hours = minutes / 60;
  if (hours >= 24) return fmt::format("{:02}d {:02}h", hours / 24, hours % 24);
  if (hours >= 1) return fmt::format("{:02}h {:02}m", hours, minutes % 60);
  if (minutes >= 1) return fmt::format("{:02}m {:02}s", minutes, seconds % 60);
  return fmt::format("{:02}s", seconds);
}

}  // namespace tavrin
