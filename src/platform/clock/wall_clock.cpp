/*
 * Reads the system's clock and time zone, and moves a manual clock by fractional seconds.
 */
#include "platform/clock/wall_clock.h"

#include <ctime>

namespace tavrin {

using namespace std::chrono;

WallTime SystemWallClock::Now() const { return floor<microseconds>(system_clock::now()); }

seconds SystemWallClock::LocalOffset(WallTime moment) const {
  // Floor keeps moments before 1970 in their own second: -0.5 s becomes -1, not 0.
  const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void ManualWallClock::Advance(double seconds) { now += round<microseconds>(duration<double>(seconds)); }

}  // namespace tavrin
