#include "platform/files/whole_file.h"
#include "services/ads/ads_manager.h"
#include "services/purchasing/purchasing_manager.h"
#include "state/application/game_state_manager.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using ServicesTest = GameTest;

TEST_F(ServicesTest, TheHouseAdPaysOnlyAfterItsCountdown) {
  LaunchPastSplash();
  // The call returns while the ad is still up, so the handle is kept and its result read after the
  // ad has been closed.
  const auto skipped = AdsManager::ShowAd(AdPlacement::StoreCoin);
  Wait(2);
  Shot("house_ad_counting");
  EXPECT_THAT(driver->Buttons(), testing::SizeIs(1)) << "it covers the game";
  Click("HouseAd/Close");
  Wait(0.1);
  EXPECT_FALSE(skipped.Result().IsCompleted());

  const auto watched = AdsManager::ShowAd(AdPlacement::StoreCoin);
  Wait(6);
  Shot("house_ad_finished");
  Click("HouseAd/Continue");
  Wait(0.1);
  EXPECT_TRUE(watched.Result().IsCompleted());
  EXPECT_FALSE(CanClick("HouseAd/Close"));
}

TEST_F(ServicesTest, TheStoreSheetAsksAndSaysThatNothingIsCharged) {
  LaunchPastSplash();
  // Cancelling ends in an error, and so does buying from a failing store; buying from a normal
  // store succeeds. The last row also has to undo the "fail" of the row before it.
  for (const auto& [condition, button, bought] :
       {std::tuple{"normal", "Cancel", false}, {"fail", "Buy", false}, {"normal", "Buy", true}}) {
    Do(std::string("service store ") + condition);
    const auto purchase = PurchasingManager::PurchaseProduct(IAPProduct::StarterBundle_1);
    Wait(1);
    Shot("store_sheet");
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("No money is charged")));
    Click(std::string("StoreSheet/") + button);
    Wait(0.1);
    EXPECT_EQ(purchase.Result().IsError(), !bought);
  }
}

TEST_F(ServicesTest, TheStoresSheetIsTheOnlyCardOnViewWhileItAsks) {
  LaunchPastSplash();
  MenuScreenManager::Transition(MenuScreen::Store);
  Wait(1);
  Do("service store slow");
  const std::string waiting = "One moment...";
  Click("Store/CoinPack_1");
  // The sheet comes after the store's slow start; the game's card shows until then, and not behind it.
  Wait(5.5);
  ASSERT_TRUE(CanClick("StoreSheet/Buy"));
  // Looks at 30 single frames, half a second in all, so that a card flashing up briefly behind the
  // sheet is noticed.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(waiting))) << frame;
    Wait(1.0 / 60);
  }
  Shot("store_sheet_alone");
  EXPECT_TRUE(IsShowing(PopupScreen::ActionLoading)) << "the game still waits, and holds the input";
  Click("StoreSheet/Buy");
  Wait(1);
  EXPECT_THAT(Texts(), testing::Contains(waiting)) << "the store's answer is still on its way";
  Wait(6);
  EXPECT_FALSE(IsShowing(PopupScreen::ActionLoading));
}

TEST_F(ServicesTest, ARemoteFileChangesTheGameAndGarbageDoesNot) {
  const auto launchWith = [&](std::string_view text) {
    // The file is written before the launch, so that the new run finds it.
    WriteWholeFile(data.Path() / "services" / "remote_config.json", AsBytes(text));
    LaunchPastSplash();
  };
  launchWith(R"({"AdsConfig": {"adsEnabled": false}, "LevelRewardConfig": {"coinReward": 77}})");
  EXPECT_EQ(Get("coinReward"), 77);
  EXPECT_FALSE(AdsManager::IsAdReady(AdPlacement::StoreCoin));

  launchWith("garbage");
  // The broken file is reported as one error. The 77 coins and the disabled ads of the launch
  // before must not linger either.
  EXPECT_THAT(Console::TakeErrors(), testing::SizeIs(1));
  EXPECT_NE(Get("coinReward"), 77);
  EXPECT_TRUE(AdsManager::IsAdReady(AdPlacement::StoreCoin));
}

}  // namespace
}  // namespace tavrin
