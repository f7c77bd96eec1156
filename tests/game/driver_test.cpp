/*
 * Checks the text commands that drive the game: bad lines are answered with an error and run no
 * frame, and good lines advance frames and clock by known amounts.
 */
#include "engine/time/time.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ABadLineIsAnsweredAndCostsNoFrame) {
  Launch();
  // The order matters in one place: "release" follows the failed "press 1 y", and its "not down"
  // shows that the bad press left no finger on the screen.
  const std::pair<const char*, const char*> cases[] = {
      {"", "command is missing"},      {"dance", "no command dance"},    {"wait", "SECONDS is missing"},
      {"wait -1", "must be a number"}, {"wait nan", "must be a number"}, {"wait 1 2", "unexpected 2"},
      {"press 1 y", "Y must be"},      {"release", "not down"},          {"focus maybe", "on or off"},
      {"get nothing", "nothing"},      {"set coins {", "coins"},         {"click No/Such", "no button"},
  };
  for (const auto& [line, error] : cases) {
    const auto answer = Execute(*driver, line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(error)) << line;
  }
  EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(DriverTest, WaitRunsFramesAndSkipMovesOnlyTheWallClock) {
  Launch();
  for (const char* line : {"wait 2", "skip -3600", "press 5 5", "move 6 6\r", "release"}) Do(line);
  // Two seconds at 60 frames a second are 120, and press, move and release take one each. The skip
  // adds none.
  EXPECT_EQ(Time::FrameCount(), 123);
  // The three extra frames last 0.05 s, which rounding to whole seconds removes.
  EXPECT_EQ(std::chrono::round<std::chrono::seconds>(Time::UtcNow() - options.now).count(), 2 - 3600);
}

}  // namespace
}  // namespace tavrin
