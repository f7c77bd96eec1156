/*
 * Sends spending and earning signals to the wallet's managers and checks the balances, what is
 * announced, and the refill of hearts over time. The fixture controls the clock, so hours pass at
 * once, either within a run through Skip or between two runs through Launch. Balances outlast a
 * relaunch, but listeners are added anew in each test.
 */
#include "manager_test.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

class Wallets : public ManagerTest {
 protected:
  static constexpr double kPeriod = 30 * 60;

  Wallets() { Launch(); }

  // The refill time is set before the managers start, so that hearts regained while the game was
  // closed are counted in periods of 30 minutes, the same as kPeriod.
  void Launch(double secondsLater = 0) {
    Relaunch(secondsLater);
    Wallet().refillTime.SetValue(30);
    Start<CoinManager, StarsManager, HeartsManager, PowerupManager>();
  }
  void Skip(double seconds) {
    clock.Advance(seconds);
    Seconds(0.6);
  }
  static void UseHearts(int count) { Signal::Get<UseHeartSignal>().Dispatch(count); }
  static HeartsRefillManager& Refill() { return HeartsManager::RefillManager(); }
};

TEST_F(Wallets, BalancesFollowTheirSignalsAndSpendingIsNotRefunded) {
  std::vector<int> announced;
  Signal::Get<CoinValueChangedSignal>().AddListener([&](int coins) { announced.push_back(coins); });
  const int coins = CoinManager::Coins();
  Signal::Get<AddCoinSignal>().Dispatch(0);
  Signal::Get<UseCoinSignal>().Dispatch(coins - 1);
  Signal::Get<UseHintPowerupSignal>().Dispatch(Wallet().hints.GetValue());
  Signal::Get<UseStarSignal>().Dispatch(4);
  EXPECT_THAT(announced, ElementsAre(coins, 1));

  Launch();
  EXPECT_THAT((std::array{CoinManager::Coins(), Wallet().hints.GetValue(), StarsManager::Stars()}),
              ElementsAre(1, 0, -4));
  // The balance is 1 here, so the sum would overflow an int; it stops at the largest value
  // instead. After ResetObject the manager no longer acts on the spending signal.
  Signal::Get<AddCoinSignal>().Dispatch(std::numeric_limits<int>::max());
  CoinManager::Instance()->ResetObject();
  Signal::Get<UseCoinSignal>().Dispatch(1);
  EXPECT_EQ(CoinManager::Coins(), std::numeric_limits<int>::max());
}

TEST_F(Wallets, HeartsStayWithinTheirBounds) {
  std::vector<int> announced;
  Signal::Get<HeartValueChangedSignal>().AddListener([&](int hearts) { announced.push_back(hearts); });
  UseHearts(1);
  Signal::Get<AddHeartSignal>().Dispatch(3);
  UseHearts(9);
  Wallet().hearts.SetValue(7);
  Wallet().hearts.SetValue(-1);
  // From 5 hearts: 5 - 1 = 4, 4 + 3 is held at 5, and 5 - 9 is held at 0. The two direct settings,
  // 7 and -1, together announce a single 5.
  EXPECT_THAT(announced, ElementsAre(4, 5, 0, 5));
}

TEST_F(Wallets, TheClockStartsWithTheFirstLossAndStopsWhenFull) {
  Skip(5 * kPeriod);
  UseHearts(1);
  Skip(kPeriod - 100);
  UseHearts(2);
  // The five periods spent at full hearts are not banked, and the second loss doesn't restart the
  // clock. Three hearts are missing: one is due in 100 seconds and two need a full period each.
  EXPECT_NEAR(Refill().TimeRemaining(), 100, 1);
  EXPECT_NEAR(Refill().GetTimeUntilAllHeartsRefilled().count(), 2 * kPeriod + 100, 1);
  Skip(100);
  EXPECT_EQ(HeartsManager::Hearts(), 3);
  Skip(9 * kPeriod);
  EXPECT_EQ(HeartsManager::Hearts(), 5);
  EXPECT_FALSE(Refill().Active());
  EXPECT_EQ(Refill().TimeRemaining(), 0);
}

TEST_F(Wallets, HeartsRefillAcrossARestartAndTheClockKeepsItsPhase) {
  UseHearts(4);
  Launch(2 * kPeriod + 60);
  EXPECT_EQ(HeartsManager::Hearts(), 3);
  // Two periods bring 1 heart to 3, and the 60 seconds left over count towards the next one.
  EXPECT_NEAR(Refill().TimeRemaining(), kPeriod - 60, 1);

  Wallet().lastHeartChangeUTC.SetValue(0);
  Launch(9 * kPeriod);
  // A stored time of 0 yields no hearts, however long the game was closed.
  EXPECT_EQ(HeartsManager::Hearts(), 3);
}

TEST_F(Wallets, NoRefillSettingStallsTheClock) {
  Wallet().refillTime.SetValue(0);
  Wallet().refillValue.SetValue(0);
  Wallet().maxHeartToRefill.SetValue(99);
  UseHearts(2);
  // Subtracting this smallest value from the current time would overflow. Even so, and with a
  // period and a gain of zero, the hearts fill up to 5 and not to 99.
  Wallet().lastHeartChangeUTC.SetValue(std::numeric_limits<std::int64_t>::min());
  Skip(1);
  EXPECT_EQ(HeartsManager::Hearts(), 5);
}

}  // namespace

}  // namespace tavrin
