/*
 * Plays through the store screen by touch: its lock, each product, an unreachable store, and ads
 * that pay out and then rest. Purchases are answered through the test store and ads through the
 * house ad, and both end in the same reward popup. Balances are read from the saved values before
 * and after, so a reward counts only once it is really in the player's wallet. Relaunches as the
 * same player show what lasts.
 */
#include "menu/store/coin_panel_target.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class StoreTest : public MenuTest {
 protected:
  // Only presses the tab and lets the change play out. Whether the store opens is for the caller
  // to check, as a locked one leaves the player in the town.
  void OpenStore() {
    Click("BottomMenu/Store");
    Wait(0.6);
  }

  // For purchases that succeed. A test that cancels one has to press and answer by itself, because
  // no reward popup would come.
  void Buy(const std::string& product) {
    ScrollTo("Store/" + product);
    Click("Store/" + product);
    AnswerStore("Buy");
    CollectReward();
  }

  void CollectReward() {
    Click("IAPSuccess/Continue");
    Wait(1.5);
  }

  static std::pair<int, int> CoinsAndHints() { return {Get("coins"), Get("hints")}; }
};

TEST_F(StoreTest, StaysLockedUntilItsMission) {
  LaunchAt(1);
  OpenStore();
  EXPECT_THAT(Texts(), Contains("Unlocked - Level 3"));
  EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::GameWorld);
  Shot("store_locked");
  Wait(2.5);
  EXPECT_THAT(Texts(), Not(Contains(StartsWith("Unlocked"))));

  // The lock follows the progress while the game runs, so no relaunch is needed before the second
  // try.
  Set("packIndex", 2);
  OpenStore();
  EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::Store);
}

TEST_F(StoreTest, EachProductGivesWhatItShowsAndTheStarterPackIsSoldOnce) {
  LaunchAt(2);
  // Kept to show that the store puts its own coin panel in place while it is open and that the
  // town's returns afterwards.
  const UIRect* townTarget = CoinPanelTarget::Target();
  OpenStore();
  EXPECT_NE(CoinPanelTarget::Target(), townTarget);
  Shot("store");

  // The starter pack has to stay first: the check that its offer is gone runs after every
  // purchase, this one included.
  const std::tuple<std::string, int, int> products[] = {
      {"StarterBundle_1", 500, 12}, {"CoinPack_1", 200, 0}, {"CoinPack_2", 700, 0}, {"CoinPack_3", 2000, 0},
      {"HintPack_1", 0, 6},         {"HintPack_2", 0, 20},  {"HintPack_3", 0, 60}};
  // A running total, not a fresh reading, so an error in one product is not hidden by the next.
  // After the starter pack and the first coin pack it stands 700 coins and 12 hints above the
  // start.
  auto owned = CoinsAndHints();
  for (const auto& [product, coins, hints] : products) {
    Buy(product);
    owned = {owned.first + coins, owned.second + hints};
    EXPECT_EQ(CoinsAndHints(), owned) << product;
    EXPECT_THAT(Texts(), Contains(std::to_string(owned.first))) << product;
    EXPECT_THAT(Texts(), Not(Contains("One-time offer"))) << product;
  }
  Click("BottomMenu/Town");
  EXPECT_EQ(CoinPanelTarget::Target(), townTarget);

  LaunchAsPlayer();
  OpenStore();
  EXPECT_EQ(CoinsAndHints(), owned);
  EXPECT_FALSE(CanClick("Store/StarterBundle_1"));
}

TEST_F(StoreTest, AnOfflineStoreSaysSoAndAFailedPurchaseCanBeTriedAgain) {
  LaunchAt(2);
  const auto before = CoinsAndHints();
  Do("service store offline");
  OpenStore();
  EXPECT_THAT(Texts(), Contains(HasSubstr("out of reach")));
  EXPECT_FALSE(CanClick("Store/CoinPack_1"));
  Shot("store_offline");

  Do("service store normal");
  // The screen stays open, so the prices have to arrive by themselves once the store can be
  // reached.
  Wait(1.1);
  EXPECT_THAT(Texts(), Contains("$0.99"));
  Click("Store/CoinPack_1");
  AnswerStore("Cancel");
  AwaitPopup(PopupScreen::IAPError);
  EXPECT_EQ(CoinsAndHints(), before);
  // The retry goes back to the same product without another choice in the store, hence the 200
  // coins of CoinPack_1.
  Click("IAPError/TryAgain");
  AnswerStore("Buy");
  CollectReward();
  EXPECT_EQ(Get("coins"), before.first + 200);
}

TEST_F(StoreTest, PricesStayBlankWhileTheStoreHasNotAnswered) {
  LaunchAt(2);
  Launch();
  // Set before the tap on the splash, so the store is out of reach from the start of this run and
  // no price is known from earlier.
  Do("service store offline");
  Await("the splash screen's button", [this] { return CanClick("Canvas/Tap"); });
  Click("Canvas/Tap");
  Await("the loading scene to go", [] { return !Scenes::IsLoaded("Loading"); });
  OpenStore();
  Shot("store_never_started");
  EXPECT_THAT(Texts(), Contains(HasSubstr("out of reach")));
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("$"))));
  // A price that is not known must not pass for a price of nothing.
  EXPECT_THAT(Texts(), Not(Contains("Take it for free")));
}

TEST_F(StoreTest, AnAdRestsAcrossARestartUnlessItWasCutShort) {
  LaunchAt(2);
  OpenStore();
  const auto [coins, hints] = CoinsAndHints();
  Click("Store/StoreCoin");
  // Closing the ad early pays nothing and starts no rest, so the same ad can be tried again at
  // once.
  Click("HouseAd/Close");
  AwaitPopup(PopupScreen::AdError);
  EXPECT_EQ(Get("coins"), coins);
  Click("AdError/TryAgain");
  Click("HouseAd/Continue");
  CollectReward();
  EXPECT_EQ(Get("coins"), coins + 40);
  EXPECT_THAT(Texts(), Contains(StartsWith("09m 5")));

  // Nine minutes off a rest that began just under ten leave less than one. The relaunch and the
  // hint ad use up some more, which is why 20 to 49 seconds are accepted below.
  Do("skip 540");
  LaunchAsPlayer();
  OpenStore();
  Click("Store/StoreHint");
  Click("HouseAd/Continue");
  CollectReward();
  Shot("store_resting");
  // The resting button may refuse the press or ignore it. Either will do, as long as no ad starts
  // to load.
  if (CanClick("Store/StoreCoin")) Click("Store/StoreCoin");
  Wait(1);
  EXPECT_THAT(ActivePopups(), Not(Contains(PopupScreen::ActionLoading)));
  EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("[2-4][0-9]s")));

  // More than the 49 seconds that can be left at most, so the coin ad is ready again and brings
  // the second 40 coins.
  Do("skip 50");
  Wait(0.6);
  Click("Store/StoreCoin");
  Click("HouseAd/Continue");
  CollectReward();
  EXPECT_EQ(CoinsAndHints(), std::pair(coins + 80, hints + 1));
}

}  // namespace
}  // namespace tavrin
