#include "core/signals/wallet_signals.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using RestartTest = GameTest;

TEST_F(RestartTest, SpendingAndProgressSurviveAQuitInTheSameFrameAndHeartsRefillMeanwhile) {
  LaunchPastSplash();
  const int coins = Get("coins");
  const int hearts = Get("hearts");
  const double refillSeconds = Get("heartRefillMinutes").get<double>() * 60;
  Signal::Get<UseCoinSignal>().Dispatch(30);
  Signal::Get<UseHeartSignal>().Dispatch(3);
  Set("packIndex", 7);
  Set("music", false);

  LaunchPastSplash();
  EXPECT_EQ(Get("coins"), coins - 30);
  EXPECT_EQ(Get("hearts"), hearts - 3);
  EXPECT_EQ(Get("packIndex"), 7);
  EXPECT_EQ(Get("music"), false);

  Quit();
  options.now += std::chrono::seconds(std::lround(2.5 * refillSeconds));
  LaunchPastSplash();
  EXPECT_EQ(Get("hearts"), hearts - 1);
  Do(fmt::format("skip {}", 0.5 * refillSeconds));
  Wait(1);
  EXPECT_EQ(Get("hearts"), hearts) << "the half of a refill that had passed is kept";
}

}  // namespace
}  // namespace tavrin
