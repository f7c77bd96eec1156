/*
 * Turns stored integers into moments and back, and measures waits from them. Reading may write: a
 * moment that lies ahead is replaced by now in the setting too.
 */
#include "core/timing/stored_moment.h"

#include <algorithm>

#include "core/timing/file_time.h"
#include "engine/time/time.h"

namespace tavrin {

WallTime NoLaterThanNow(WallTime moment) { return std::min(moment, Time::UtcNow()); }

std::chrono::duration<double> TimeLeft(WallTime since, std::chrono::duration<double> period) {
  const std::chrono::duration<double> left = NoLaterThanNow(since) + period - Time::UtcNow();
  // A negative `period` counts as zero here, since `std::clamp` needs its upper bound to be no
  // less than its lower.
  return std::clamp(left, std::chrono::duration<double>::zero(), std::max(period, std::chrono::duration<double>()));
}

WallTime StoredMoment::Get() const {
  const WallTime stored = Decode(setting.GetValue());
  const WallTime moment = NoLaterThanNow(stored);
  if (moment != stored) setting.SetValue(Encode(moment));
  return moment;
}

void StoredMoment::Set(WallTime moment) const { setting.SetValue(Encode(moment)); }

void StoredMoment::SetNow() const { Set(Time::UtcNow()); }

WallTime StoredMoment::Decode(std::int64_t value) const {
  if (form == MomentForm::FileTime) return FromFileTime(value);
  // Within the years that a file time holds, so that no sum with it overflows.
  return FromFileTime(ToFileTime(WallTime()) +
                      std::clamp<std::int64_t>(value, -11'644'473'600, 253'402'300'799) * 10'000'000);
}

std::int64_t StoredMoment::Encode(WallTime moment) const {
  if (form == MomentForm::FileTime) return ToFileTime(moment);
  // Rounds down before 1970 as well, half a second before it giving -1, so the stored moment is
  // never later than the given one.
  return std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
}

}  // namespace tavrin
