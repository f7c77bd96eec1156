/*
 * Checks that progress outlives a quit, with hearts refilling by the clock meanwhile, and that
 * prices in the first area fit what packs pay. Both tests read the wallet's own settings, so they
 * follow changes of balance.
 */
#include "core/signals/wallet_signals.h"
#include "state/progress/star_chest_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"
#include "support/game_test.h"

namespace tavrin {
namespace {

using PlayerProgress = GameTest;

TEST_F(PlayerProgress, ItSurvivesAQuitInTheSameFrameAndHeartsRefillMeanwhile) {
  LaunchPastSplash();
  Set("coins", 7);
  Set("packIndex", 9);
  Signal::Get<UseHeartSignal>().Dispatch(4);
  const float minutes = Wallet().refillTime.GetValue();
  Quit();

  // Two and a half refills pass, and the half gives no heart: the 1 left becomes 3.
  options.now += std::chrono::seconds(static_cast<int>(minutes * 60 * 2.5f));
  LaunchPastSplash();
  EXPECT_EQ(Get("coins"), 7);
  EXPECT_EQ(Get("packIndex"), 9);
  EXPECT_EQ(Get("hearts"), 3);
}

TEST_F(PlayerProgress, TheTutorialBuysTheFirstBuildingAndAboutFortyPacksTheTown) {
  LaunchPastSplash();
  const auto goals = CurrentArea().goals.All();
  EXPECT_LE(goals.front()->Cost(), Wallet().starReward.GetValue());

  float price = 0;
  for (const Goal* goal : goals) price += static_cast<float>(goal->Cost());
  for (const float fill : {StarChestManager::MinRewardValue(), StarChestManager::MaxRewardValue()}) {
    // A chest pays after a whole number of packs: a fill of 0.3 would need 4, since 1 / 0.3 is
    // rounded up.
    const float perPack = static_cast<float>(Wallet().starReward.GetValue()) +
                          static_cast<float>(StarChestManager::ChestValue()) / std::ceil(1 / fill);
    EXPECT_NEAR(price / perPack, 40, 4);
  }
}

}  // namespace

}  // namespace tavrin
