#pragma once

#include <chrono>

#include "core/settings/game_setting.h"
#include "platform/clock/wall_clock.h"

namespace tavrin {

// The one rule for every moment that the game keeps to measure a wait or a count of periods from: the moment is never
// later than now. A moment that lies ahead, as a clock that was ahead when it was stored or a clock set back since
// leaves it, is taken as now, so that no wait measured from it lasts longer than its own period. A moment in the past
// is taken as it is. Now is the run's wall clock, `Time::UtcNow`.

/// `moment`, or now if that is earlier.
WallTime NoLaterThanNow(WallTime moment);

/// What is left of a wait of `period` that began at `since`: from 0 to `period`, whatever the clock did.
std::chrono::duration<double> TimeLeft(WallTime since, std::chrono::duration<double> period);

/// How a long setting writes a moment.
enum class MomentForm {
  /// 100-nanosecond intervals since 1601-01-01 00:00 UTC.
  FileTime,
  /// Whole seconds since 1970-01-01 00:00 UTC.
  UnixSeconds,
};

/// A moment kept in a long setting under the rule above. One that lies ahead is stored again as now when it is read, so
/// that the wait counts down from there rather than standing at its full period until the clock catches up.
class StoredMoment final {
 public:
  StoredMoment(LongGameSetting& setting, MomentForm form) : setting(setting), form(form) {}

  /// The stored value as it stands; what counts as never is the caller's.
  std::int64_t Raw() const { return setting.GetValue(); }
  /// No later than now.
  WallTime Get() const;
  void Set(WallTime moment) const;
  void SetNow() const;
  /// What is left of a wait of `period` from it.
  std::chrono::duration<double> Left(std::chrono::duration<double> period) const { return TimeLeft(Get(), period); }

 private:
  WallTime Decode(std::int64_t value) const;
  std::int64_t Encode(WallTime moment) const;

  LongGameSetting& setting;
  MomentForm form;
};

}  // namespace tavrin
