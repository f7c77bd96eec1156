#include "platform/window/showing_pace.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

constexpr double kHalfFrame = 1.0 / 120;

TEST(ShowingPaceTest, TheQuickerKindWaitsForTheDifferenceOnceBothAreTimed) {
  ShowingPace pace;
  for (int frame = 0; frame < 10; ++frame) pace.Took(true, 0.007);
  // Without a picture that drew nothing timed, there is nothing to even out.
  EXPECT_EQ(pace.Delay(false, kHalfFrame), 0);
  EXPECT_EQ(pace.Delay(true, kHalfFrame), 0);
  for (int frame = 0; frame < 10; ++frame) pace.Took(false, 0.003);
  EXPECT_DOUBLE_EQ(pace.Delay(false, kHalfFrame), 0.004);
  EXPECT_EQ(pace.Delay(true, kHalfFrame), 0);
  // Where a driver takes longer over the picture that drew nothing, that one is begun at its time.
  ShowingPace other;
  other.Took(true, 0.002);
  other.Took(false, 0.005);
  EXPECT_DOUBLE_EQ(other.Delay(true, kHalfFrame), 0.003);
  EXPECT_EQ(other.Delay(false, kHalfFrame), 0);
}

TEST(ShowingPaceTest, ARareSlowShowingDoesNotMoveItButALastingChangeDoesAndItIsBounded) {
  ShowingPace pace;
  for (int frame = 0; frame < 20; ++frame) {
    pace.Took(true, 0.007);
    pace.Took(false, 0.003);
  }
  pace.Took(true, 0.040);
  pace.Took(false, -0.001);
  EXPECT_DOUBLE_EQ(pace.Delay(false, kHalfFrame), 0.004);
  for (int frame = 0; frame < 8; ++frame) pace.Took(true, 0.005);
  EXPECT_DOUBLE_EQ(pace.Delay(false, kHalfFrame), 0.002);
  for (int frame = 0; frame < 15; ++frame) pace.Took(true, 0.030);
  EXPECT_DOUBLE_EQ(pace.Delay(false, kHalfFrame), kHalfFrame);
}

}  // namespace
}  // namespace tavrin
