/*
 * Feeds stored timestamps in two forms, including the extremes of the integer type, to
 * StoredMoment and TimeLeft. Table rows lie before, at and after the current time, and each check
 * prints its row's input on failure. A moment ahead of now is pulled back to now, and the time
 * left stays between zero and the period.
 */
#include "core/timing/stored_moment.h"
#include "core/timing/file_time.h"
#include "engine/time/time.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using Span = std::chrono::duration<double>;

class StoredMomentTest : public RunTest {};

// Whatever a save holds, a moment read from it is never later than now, and one that was later is stored as now.
TEST_F(StoredMomentTest, NoStoredValueLiesAheadOfNow) {
  const WallTime now = Time::UtcNow();
  // Rounding down keeps the boundary rows exact: if now is 10.7 s, 10 is not ahead and 11 is.
  const std::int64_t unixNow = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
  const struct {
    MomentForm form;
    std::int64_t stored;
    bool ahead;
  } cases[] = {
      {MomentForm::FileTime, std::numeric_limits<std::int64_t>::min(), false},
      {MomentForm::FileTime, 0, false},
      {MomentForm::FileTime, ToFileTime(now) - 1, false},
      {MomentForm::FileTime, ToFileTime(now), false},
      {MomentForm::FileTime, ToFileTime(now) + 10, true},
      {MomentForm::FileTime, std::numeric_limits<std::int64_t>::max(), true},
      {MomentForm::UnixSeconds, std::numeric_limits<std::int64_t>::min(), false},
      {MomentForm::UnixSeconds, -1, false},
      {MomentForm::UnixSeconds, unixNow, false},
      {MomentForm::UnixSeconds, unixNow + 1, true},
      {MomentForm::UnixSeconds, std::numeric_limits<std::int64_t>::max(), true},
  };
  for (const auto& [form, stored, ahead] : cases) {
    LongGameSetting setting{"moment", stored};
    const StoredMoment moment(setting, form);
    EXPECT_LE(moment.Get(), now) << stored;
    // Read after Get, so a correction made on construction or on reading is in place. Rows not
    // ahead must keep their stored value, even the minimum.
    EXPECT_EQ(setting.GetValue() != stored, ahead) << stored;
    EXPECT_LE(moment.Left(Span(600)).count(), 600) << stored;
    // A moment pulled back to now has its whole period still to run.
    if (ahead) EXPECT_EQ(moment.Left(Span(600)).count(), 600) << stored;
  }
}

TEST_F(StoredMomentTest, AWaitIsNeverLongerThanItsPeriodNorShorterThanNothing) {
  // TimeLeft is not given this reading, so the near-exact comparisons below need a clock that
  // stands still during the loop.
  const WallTime now = Time::UtcNow();
  const struct {
    std::chrono::seconds since;
    double period, left;
  } cases[] = {{std::chrono::seconds(-100), 600, 500}, {std::chrono::seconds(-600), 600, 0},
               {std::chrono::seconds(-6000), 600, 0},  {std::chrono::seconds(7200), 600, 600},
               {std::chrono::seconds(0), 600, 600},    {std::chrono::seconds(10), -5, 0}};
  for (const auto& [since, period, left] : cases) {
    // A start 100 s ago leaves 500 of 600. One 6000 s ago gives 0 rather than -5400, one 7200 s
    // ahead gives 600 rather than 7800, and a negative period gives 0.
    EXPECT_DOUBLE_EQ(TimeLeft(now + since, Span(period)).count(), left) << since.count();
  }
}

}  // namespace
}  // namespace tavrin
