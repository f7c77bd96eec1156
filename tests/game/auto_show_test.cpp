/*
 * Checks which popups the game opens unasked: offers on arrival in the menu, the starter pack
 * after ads, and a rating request after a win. The tests launch at a given pack, clear the screen
 * by closing or buying, cause ads and arrivals through signals, and read the outcome through
 * Offers(). What a test did earlier decides what is offered next, so its steps can't be reordered.
 * The last test listens to the game state to prove in which order a screen closes and the menu
 * returns.
 */
#include "core/signals/ad_signals.h"
#include "engine/run/application.h"
#include "services/sdk/sdk.h"
#include "support/menu_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::ElementsAre;
using testing::IsEmpty;

class AutoShowTest : public MenuTest {
 protected:
  /// Those that are open after a while.
  std::vector<PopupScreen> Offers() {
    Wait(3);
    std::vector<PopupScreen> open;
    // The result follows this order and not the order of opening. Other popups are left out, so an
    // empty result means that none of these three shows.
    for (const PopupScreen offer : {RateUs, StarterPack_1, CoinPackPopup}) {
      if (IsShowing(offer)) open.push_back(offer);
    }
    return open;
  }

  static void ArriveInMenu() { Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu); }

  static std::vector<std::string> RatingEvents() {
    std::vector<std::string> names;
    // The whole journal is read, so events from earlier steps of a test count too. An entry
    // without a name is read as "" and dropped.
    for (const auto& entry : Sdk().journal.Entries()) {
      if (const std::string name = entry.value("name", ""); name.starts_with("RateUs:")) names.push_back(name);
    }
    return names;
  }
};

TEST_F(AutoShowTest, OffersComeOneAtATimeAlsoWhenThePlayerArrivesTwice) {
  LaunchAt(23);
  EXPECT_THAT(Offers(), ElementsAre(StarterPack_1));
  ArriveInMenu();
  EXPECT_THAT(Offers(), ElementsAre(StarterPack_1));

  Click("StarterPack_1/Buy");
  AnswerStore("Buy");
  EXPECT_THAT(Offers(), IsEmpty()) << "the next waits for the purchase to be collected";
  Click("IAPSuccess/Continue");
  EXPECT_THAT(Offers(), ElementsAre(CoinPackPopup));
  Click("CoinPackPopup/Close");
  EXPECT_THAT(Offers(), IsEmpty());

  LaunchAsPlayer();
  EXPECT_THAT(Offers(), IsEmpty()) << "one is owned, and the other has had its turn";
}

TEST_F(AutoShowTest, TheStarterPackTakesEverySecondChanceAfterAds) {
  LaunchAt(12);
  Click("StarterPack_1/Close");
  Set("noAdsPopupFrequency", 3);
  std::vector<int> offeredAfter;
  for (int ads = 1; ads <= 10; ++ads) {
    Signal::Get<AdClosedSignal>().Dispatch({});
    ArriveInMenu();
    if (Offers().empty()) continue;
    offeredAfter.push_back(ads);
    Click("StarterPack_1/Close");
  }
  // With the frequency at 3, the gap between the two offers is 6 ads, twice the frequency.
  EXPECT_THAT(offeredAfter, ElementsAre(4, 10));
}

TEST_F(AutoShowTest, ARatingIsAskedForAfterAWinUntilItIsGiven) {
  LaunchAt(16);
  std::vector<std::string> opened;
  Application::UrlOpened().AddListener([&](const std::string& url) { opened.push_back(url); });
  Set("rateUsFrequency", 1);
  Set("rateUsMaxShowCount", 5);
  Click("StarterPack_1/Close");
  const auto offersAfterAWin = [this](bool withAd) {
    LevelPackManager::StartLatestLevelPack();
    Wait(1);
    // The ad closes between the start and the win, and such a win is expected to bring no request.
    if (withAd) Signal::Get<AdClosedSignal>().Dispatch({});
    WinMission();
    return Offers();
  };

  EXPECT_THAT(offersAfterAWin(false), ElementsAre(RateUs));
  Shot("rate_us");
  Click("RateUs/Close");
  EXPECT_THAT(offersAfterAWin(true), IsEmpty());
  EXPECT_THAT(offersAfterAWin(false), ElementsAre(RateUs));
  Click("RateUs/Star4");
  Shot("rate_us_given");
  EXPECT_THAT(RatingEvents(), ElementsAre("RateUs:Accepted", "RateUs:Rated:4", "RateUs:AcceptedAt:2"));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_THAT(offersAfterAWin(false), IsEmpty());
}

using ChallengeScoreTest = MenuTest;

TEST_F(ChallengeScoreTest, HidesBeforeItReturnsToTheMenu) {
  LaunchAt(2);
  std::vector<std::pair<GameState, bool>> heard;
  // Visibility is noted at the moment of the dispatch, so the pair with false proves that the
  // screen was gone before the menu state was announced.
  Signal::Get<GameStateSignal>().AddListener(
      [&](GameState state) { heard.emplace_back(state, IsShowing(ChallengeScoreScreen)); });
  Show(ChallengeScoreScreen);
  Wait(1);
  Shot("challenge_score");
  Click("ChallengeScoreScreen/Continue");
  EXPECT_THAT(heard, ElementsAre(std::pair(GameState::InMenu, false)));
}

}  // namespace
}  // namespace tavrin
