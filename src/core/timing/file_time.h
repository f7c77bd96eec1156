#pragma once

#include <algorithm>
#include <chrono>

#include "platform/clock/wall_clock.h"

namespace tavrin {

// Moments are stored as file times: the 100-nanosecond intervals since 1601-01-01 00:00 UTC.

inline constexpr std::chrono::sys_days kFileTimeOrigin{std::chrono::year{1601} / 1 / 1};

inline std::int64_t ToFileTime(WallTime moment) { return (moment - kFileTimeOrigin).count() * 10; }

/// A stored value outside the years 1601 to 9999 gives the nearer end.
inline WallTime FromFileTime(std::int64_t fileTime) {
  const std::int64_t latest = ToFileTime(std::chrono::sys_days{std::chrono::year{9999} / 12 / 31});
  return kFileTimeOrigin + std::chrono::microseconds(std::clamp<std::int64_t>(fileTime, 0, latest) / 10);
}

}  // namespace tavrin
