#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/scene/object.h"
#include "platform/files/folders.h"

namespace tavrin {

/// A test inside a run of its own, on a virtual clock and a fresh data folder. It fails if an error is logged that it
/// did not take with `Console::TakeErrors`.
class RunTest : public testing::Test {
 protected:
  RunTest() { Restart(); }
  ~RunTest() override { ExpectNoErrors(); }

  /// Ends the run and begins another on the same data folder and wall clock.
  void Restart() {
    ExpectNoErrors();
    run.reset();
    run.emplace(RunOptions{.dataFolder = data.Path(), .seed = 1, .wallClock = &clock, .virtualTime = true});
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      run->Frame(1.0 / 60);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  TemporaryFolder data;
  ManualWallClock clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{12}};
  std::optional<tavrin::Run> run;

 private:
  void ExpectNoErrors() const {
    if (run) EXPECT_THAT(Console::Errors(), testing::IsEmpty());
  }
};

}  // namespace tavrin
