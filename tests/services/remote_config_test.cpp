/*
 * Checks how a remote configuration file is fetched, validated and applied to the game's settings.
 * Begin writes the file and starts the cloud and the configuration manager, and the values arrive
 * as time passes; Fetch does both steps. Tests that need the state before the fetch, or must
 * change something first, call Begin and let the time pass themselves. Current gathers the values
 * of all configuration objects as JSON, so that a test can compare everything at once.
 */
#include "service_test.h"
#include "services/collectors/login_collectors.h"
#include "services/remote_config/config_values.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/sdk/cloud_sdk_initializer.h"
#include "state/hints/path_hint_data.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"
#include "state/shop/shop_settings.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {
namespace {

using nlohmann::json;

class RemoteConfigTest : public ServiceTest {
 protected:
  void Begin(std::string_view file) {
    Restart();
    // The file has to be there before the services start, since they fetch it soon afterwards.
    Write("remote_config.json", file);
    Start<CloudSdkInitializer>();
    // Added by hand because the manager is constructed with the list of values it is to fill.
    Object::Create("Config").Add<RemoteConfigManager>(AllConfigValues()).Init();
  }
  void Fetch(std::string_view file) {
    Begin(file);
    Seconds(0.2);
  }

  static json Current() {
    json values;
    // Each value's text is parsed again, so comparisons do not depend on spacing or on the order
    // of keys.
    for (const auto& value : RemoteConfigManager::Instance()->Configs())
      values[value->Key()] = json::parse(value->ToJson());
    return values;
  }
  static const Goal& FirstGoal() { return *GameAreaGoalsManager::Database().GameAreas()[0].goals.Find(GoalID::Goal1); }
};

TEST_F(RemoteConfigTest, TheGuideHasAWorkingExampleOfEveryKey) {
  const Bytes bytes = *ReadWholeFile(TAVRIN_SERVICES_GUIDE);
  // A view into `bytes`, which must therefore live as long as the example is used.
  std::string_view example = AsText(bytes);
  // Skips the opening fence, whose seven characters are counted by the 7. The example then runs up
  // to the next fence.
  example.remove_prefix(example.find("```json") + 7);
  example = example.substr(0, example.find("```"));

  Fetch(example);
  // Compares in both directions: a key that the guide lacks fails just as one that the game does
  // not know. The checks below then show that the values also reach the settings that the game
  // reads.
  EXPECT_EQ(Current(), json::parse(example));
  EXPECT_EQ(Wallet().coins.GetValue(), 150);
  EXPECT_EQ(Progress().levelTimes.GetValue().GetTime(3, PackDifficulty::Normal), 180);
  EXPECT_EQ(Unlockables().GetLevelForUnlock(UnlockableItem::StoreMenu), 7);
  EXPECT_EQ(FirstGoal().cost, 2);
  const PathHintLevelData* level = nullptr;
  ASSERT_TRUE(PathHints().database.TryGetCached(2, 1, level));
  EXPECT_EQ(level->data.at(0).inDirection, Direction::Right);
}

TEST_F(RemoteConfigTest, GarbageIsLoggedAndChangesNothing) {
  // Each file is paired with a part of the one error it must cause. Some mix good and bad values:
  // a starReward of 9 is fine, but "many" coins beside it cause the whole object to be refused. A
  // field left out counts as 0, so a hintRewardCount without buyHintCost breaks the minimum of 1.
  const std::pair<std::string, std::string> cases[] = {
      {"}{", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {std::string(100'000, '['), "too deeply"},
      {R"({"AdsConfig": "{oops"})", "AdsConfig"},
      {R"({"AdsConfig": 7})", "AdsConfig"},
      {R"({"RateUsConfig": []})", "RateUsConfig"},
      {R"({"LevelRewardConfig": {"starReward": 9, "coinReward": "many"}})", "coinReward"},
      {R"({"LevelReviveTimeConfig": {"reviveCost": 1e40}})", "reviveCost"},
      {R"({"BuildingCostConfig_Area1": {"costValues": [{"id": 0, "cost": 1}, 5]}})", "costValues"},
      {R"({"BuildingCostConfig_Area1": {"costValues": [{"id": 1, "cost": 4}, {"id": 0, "cost": -3}]}})", "cost"},
      {R"({"PathHintDatabaseConfig": {"hintData": [{"data": [{"inDirection": 4}]}]}})", "direction"},
      // Out of range: no reward, count, time or cooldown below 0, and nothing bought with coins for free.
      {R"({"ShopAdRewardConfig": {"shopCoinReward": -1000, "shopCoinCooldown": 15}})",
       "ShopAdRewardConfig: shopCoinReward: must be at least 0"},
      {R"({"ShopAdRewardConfig": {"shopCoinReward": 50, "shopHintCooldown": -5}})", "shopHintCooldown"},
      {R"({"LevelRewardConfig": {"starReward": -50, "coinReward": 25}})", "LevelRewardConfig: starReward"},
      {R"({"HintIAPRewardConfig": {"hintPack2Reward": -1}})", "hintPack2Reward"},
      {R"({"InitialCurrencyConfig": {"initialCoins": -10}})", "initialCoins"},
      {R"({"RateUsConfig": {"frequency": 3, "maxShowCount": -1}})", "maxShowCount"},
      {R"({"GameplayPowerupConfig": {"buyHintCost": 0, "hintRewardCount": 1}})", "buyHintCost: must be at least 1"},
      {R"({"GameplayPowerupConfig": {"hintRewardCount": 3}})", "buyHintCost must be at least 1"},
      {R"({"LevelReviveTimeConfig": {"reviveTime": {"hardTime": 90}}})", "reviveCost"},
      {R"({"LevelReviveTimeConfig": {"reviveCost": 5, "reviveTime": {"hardTime": -90}}})", "reviveTime.hardTime"},
      {R"({"LevelTimeConfig": {"rangedLevelTime": [null, {"levelTime": {"bonusTime": -1}}]}})",
       "rangedLevelTime[1].levelTime.bonusTime"},
      {R"({"AdsConfig": {"minSecBetweenInterstitials": -900}})", "minSecBetweenInterstitials"},
      {R"({"GlobalLeaderboardRemoteConfig": {"scoreIncreaseAbove100": -5}})", "scoreIncreaseAbove100"},
      {R"({"LocalNotificationConfig": {"minMinutesBetweenNotifications": -1}})", "minMinutesBetweenNotifications"},
  };
  for (const auto& [file, error] : cases) {
    Begin(file);
    // Taken before any time passes, while the fetch has yet to apply anything.
    const json before = Current();
    Seconds(0.2);
    EXPECT_EQ(Current(), before) << error;
    // Exactly one error per file. Taking it also clears the list for the next case.
    EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr(error)));
  }
}

TEST_F(RemoteConfigTest, ValuesAfterAMalformedOneApplyByTheirOwnRules) {
  // The faulty objects must not hold up the others. ShopAdRewardConfig arrives as a string
  // containing JSON and is accepted like a plain object. Among the costs, goal 0 is listed twice
  // and goal 77 does not exist.
  Fetch(R"({"AdsConfig": "{", "RateUsConfig": "", "ShopAdRewardConfig": "{\"shopCoinReward\": 50}",
            "LevelRewardConfig": {"starReward": -50, "coinReward": 25},
            "BuildingCostConfig_Area1": {"costValues": [{"id": 0, "cost": 8}, {"id": 77, "cost": 1}, {"id": 0, "cost": 9}]},
            "BuildingRewardConfig_Area1": {"costValues": [{"id": "Goal1", "coinReward": -5, "hintReward": 2}]}})");
  // One error is for the broken AdsConfig and one for the negative starReward. The unknown goal
  // and the negative building reward cause none.
  EXPECT_THAT(Console::TakeErrors(), testing::SizeIs(2));
  EXPECT_GT(Shop().rateUsFrequency.GetValue(), 0);
  EXPECT_GT(Wallet().starReward.GetValue(), 0);
  // 25 would be valid by itself but shares an object with the refused starReward, and an object is
  // applied whole or not at all.
  EXPECT_NE(Wallet().coinReward.GetValue(), 25);
  EXPECT_EQ(Shop().shopCoinReward.GetValue(), 50);
  // Absent from the object, so it becomes 0 and does not keep its earlier value.
  EXPECT_EQ(Shop().shopHintCooldown.GetValue(), 0);
  // The last entry for a goal wins: 8 is replaced by 9.
  EXPECT_EQ(FirstGoal().cost, 9);
  // Unlike in the level rewards, a negative coin reward here is turned off with amount 0, and the
  // hint reward beside it still applies.
  EXPECT_FALSE(FirstGoal().reward.coinReward.enabled);
  EXPECT_EQ(FirstGoal().reward.coinReward.amount, 0);
  EXPECT_EQ(FirstGoal().reward.hintReward.amount, 2);
}

TEST_F(RemoteConfigTest, ValuesArriveOnlyThroughAWorkingFetch) {
  struct Case {
    const char* service;
    ServiceCondition condition;
    double seconds;
    bool applied;
    std::size_t errors;
  };
  using enum ServiceCondition;
  // A slow fetch has delivered nothing after 6 seconds but has by 11, and being slow is no error.
  // In the last row the configuration service itself works, yet nothing arrives because the cloud
  // beneath it failed to start.
  for (const Case& row : std::vector<Case>{{"config", Slow, 6, false, 0},
                                           {"config", Slow, 11, true, 0},
                                           {"config", Failing, 1, false, 1},
                                           {"config", Offline, 1, false, 1},
                                           {"cloud", Failing, 1, false, 1}}) {
    Begin(R"({"LevelRewardConfig": {"coinReward": 77}})");
    // Takes effect although the managers have been started, because no time has passed yet.
    Sdk().SetCondition(row.service, row.condition);
    Seconds(row.seconds);
    EXPECT_EQ(Wallet().coinReward.GetValue() == 77, row.applied) << row.service << int(row.condition);
    EXPECT_EQ(Console::TakeErrors().size(), row.errors);
  }
}

TEST_F(RemoteConfigTest, TheStartingWalletLeavesAReturningPlayerAlone) {
  Begin(R"({"InitialCurrencyConfig": {"initialCoins": 1}})");
  // Must be set between the start and the fetch, as the login count decides whether the fetched
  // amount goes into the wallet.
  Logins().totalLoginCount.SetValue(2);
  const int coins = Wallet().coins.GetValue();
  Seconds(0.2);
  // The setting itself is still updated; it is the player's balance that stays.
  EXPECT_EQ(Wallet().initialCoins.GetValue(), 1);
  EXPECT_EQ(Wallet().coins.GetValue(), coins);
}

}  // namespace
}  // namespace tavrin
