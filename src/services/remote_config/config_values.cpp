/*
 * Ties each key of remote configuration to the settings or the asset that it writes. A record
 * replaces one whole setting, a group of numbers writes several integer settings, and a list
 * carries overrides into goals, hint levels or unlockable items. In each case the text is read and
 * checked before the first write, so a refused text leaves its target as it was. AllConfigValues
 * builds the list, whose order is also the order in which the values apply when the fetch
 * completes.
 */
#include "services/remote_config/config_values.h"

#include <limits>

#include "core/data/record_json.h"
#include "services/ads/ad_settings.h"
#include "services/collectors/login_collectors.h"
#include "services/notifications/local_notification_settings.h"
#include "state/hints/path_hint_data.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"
#include "state/shop/shop_settings.h"
#include "state/town/game_area_goals_manager.h"
#include "state/town/leaderboard_config.h"
#include "state/wallet/wallet_settings.h"

namespace tavrin {

// The remote form of the records that do not list their own fields.

void FieldsOf(MinMaxInt& range, auto& field) {
  field("Min", range.Min);
  field("Max", range.Max);
}

// A template in a header included above can find these overloads only through argument-dependent
// lookup, so they have to stand in the namespace of their records and not in the unnamed one
// below.
void FieldsOf(InfiniteModeSettings& settings, auto& field) {
  field("normalLevelConsecutiveCount", settings.normalLevelConsecutiveCount);
  field("difficultyRanges", settings.difficultyRanges);
}

void FieldsOf(TimeConfig& times, auto& field) {
  field("bonusTime", times.bonusTime);
  field("normalTime", times.normalTime);
  field("hardTime", times.hardTime);
  field("veryHardTime", times.veryHardTime);
}

void FieldsOf(LevelRangeTimeConfig& range, auto& field) {
  field("minLevelPack", range.minLevelPack);
  field("maxLevelPack", range.maxLevelPack);
  field("levelTime", range.levelTime);
}

void FieldsOf(LevelPackDifficultyTime& times, auto& field) {
  field("defaultLevelTime", times.defaultLevelTime);
  field("rangedLevelTime", times.rangedLevelTime);
}

void FieldsOf(LevelPackReviveTime& revive, auto& field) {
  field("reviveCost", revive.reviveCost);
  field("reviveTime", revive.reviveTime);
}

void FieldsOf(UnlockableItemsList::UnlockableItemIndex& entry, auto& field) {
  field("unlockableItem", entry.unlockableItem);
  field("PackIndex", entry.PackIndex);
}

namespace {

// The ranges of what remote configuration may set, beyond what reading a record refuses: no reward, count, time or
// cooldown is below 0, and nothing that is bought with coins is free. They are checked as a value is applied.

/// A number `value` of `json`, read from its member `name` or left at its default when that is absent.
template <class Number>
void RequireAtLeast(const JsonField& json, const char* name, Number value, Number least) {
  if (value >= least) return;
  // The failure is put on the member itself when it was given. Otherwise the default is what broke
  // the limit, and the message says so: a text without buyHintCost fails with "buyHintCost must be
  // at least 1, and is 0 when it is left out".
  if (const auto member = json.Find(name)) member->Fail(fmt::format("must be at least {}", least));
  json.Fail(fmt::format("{} must be at least {}, and is {} when it is left out", name, least, value));
}

void CheckRanges(const AdSettings& ads, const JsonField& json) {
  RequireAtLeast(json, "minSecBetweenInterstitials", ads.minSecBetweenInterstitials, 0);
  RequireAtLeast(json, "minMissionsBetweenAds", ads.minMissionsBetweenAds, 0);
}

/// Its intervals may be 0 or less, which stops the steps.
void CheckRanges(const GlobalLeaderboardConfig& config, const JsonField& json) {
  RequireAtLeast(json, "scoreIncreaseBelow100", config.scoreIncreaseBelow100, 0);
  RequireAtLeast(json, "scoreIncreaseAbove100", config.scoreIncreaseAbove100, 0);
}

void CheckRanges(const TimeConfig& times, const JsonField& json) {
  RequireAtLeast(json, "bonusTime", times.bonusTime, 0);
  RequireAtLeast(json, "normalTime", times.normalTime, 0);
  RequireAtLeast(json, "hardTime", times.hardTime, 0);
  RequireAtLeast(json, "veryHardTime", times.veryHardTime, 0);
}

/// Seconds that a member left out gives are 0, which is in range.
void CheckTimes(const TimeConfig& times, const JsonField& json, const char* name) {
  if (const auto member = json.Find(name)) CheckRanges(times, *member);
}

void CheckRanges(const LevelPackDifficultyTime& times, const JsonField& json) {
  CheckTimes(times.defaultLevelTime, json, "defaultLevelTime");
  const auto list = json.Find("rangedLevelTime");
  if (!list) return;
  // The record's entries were read from this same list, so entry i and item i belong together. A
  // hardTime of -1 in the second entry therefore fails on ranges[1]. An entry that holds nothing
  // has no times to check and is skipped.
  const std::vector<JsonField> ranges = list->Items();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (times.rangedLevelTime[i]) CheckTimes(times.rangedLevelTime[i]->levelTime, ranges[i], "levelTime");
  }
}

/// The paid revive is never free: the first packs have a free one of their own.
void CheckRanges(const LevelPackReviveTime& revive, const JsonField& json) {
  RequireAtLeast(json, "reviveCost", revive.reviveCost, 1);
  CheckTimes(revive.reviveTime, json, "reviveTime");
}

void CheckRanges(const LocalNotificationSettings& settings, const JsonField& json) {
  RequireAtLeast(json, "minMinutesBetweenNotifications", settings.minMinutesBetweenNotifications, 0.0f);
}

/// Replaces a setting's whole record.
template <class Record>
class RecordConfig final : public BaseConfigValue {
 public:
  RecordConfig(std::string key, BaseGameSetting<Record>& setting) : BaseConfigValue(std::move(key)), setting(setting) {}
  std::string ToJson() const override { return WriteRecord(setting.GetValue()).dump(); }

 private:
  // Works on a local record, so that a failure while reading or checking leaves the setting
  // untouched. Listeners of the setting see one change for the whole record instead of one for
  // each field.
  void Apply(const JsonField& json) override {
    Record record = ReadRecord<Record>(json);
    // A record without an overload skips the check, and nothing reports it. The overloads are in
    // the unnamed namespace, where only those declared above this class are found, so a new one
    // has to go above it too.
    if constexpr (requires { CheckRanges(record, json); }) CheckRanges(record, json);
    setting.SetValue(std::move(record));
  }

  BaseGameSetting<Record>& setting;
};

/// Writes some number settings, each from one member. A missing member counts as 0.
class NumbersConfig : public BaseConfigValue {
 public:
  // Both pointers are borrowed: the name has to be a literal or last as long as one, and the
  // setting must outlive the config value.
  struct Member {
    const char* name;
    IntGameSetting* setting;
    /// Every reward, count and cooldown is at least 0.
    int least = 0;
  };
  using Members = std::vector<Member>;

  NumbersConfig(std::string key, Members members) : BaseConfigValue(std::move(key)), members(std::move(members)) {}

  std::string ToJson() const override {
    // The ordered type keeps the members as they were listed. The plain json type would sort them
    // by name and put coinPackBannerReward before coinPackPopupReward.
    nlohmann::ordered_json json;
    for (const Member& member : members) json[member.name] = member.setting->GetValue();
    return json.dump();
  }

 protected:
  void Apply(const JsonField& json) override {
    // The first pass reads and checks, the second writes. For RateUsConfig, {"frequency": 3,
    // "maxShowCount": -1} stores 3 in this list and then fails on -1, so neither setting changes.
    // With {"frequency": 3} alone both are written, and maxShowCount becomes 0.
    std::vector<int> numbers;
    for (const Member& member : members) {
      numbers.push_back(json.Get(member.name, 0));
      RequireAtLeast(json, member.name, numbers.back(), member.least);
    }
    for (std::size_t i = 0; i < members.size(); ++i) members[i].setting->SetValue(numbers[i]);
  }

 private:
  Members members;
};

/// The wallet is filled before any fetch can end, so a player who has only just begun is given the difference.
class InitialCurrencyConfig final : public NumbersConfig {
 public:
  InitialCurrencyConfig()
      : NumbersConfig("InitialCurrencyConfig",
                      {{"initialCoins", &Wallet().initialCoins}, {"initialHints", &Wallet().initialHints}}) {}

 private:
  void Apply(const JsonField& json) override {
    WalletSettings& wallet = Wallet();
    // Has to be worked out before the base class overwrites the initial amounts. With 100 coins,
    // an initial amount of 100 and a remote one of 250, the wallet counts as untouched here; after
    // the call 100 would be compared with 250, and the player would get nothing.
    const bool untouched = wallet.coins.GetValue() == wallet.initialCoins.GetValue() &&
                           wallet.hints.GetValue() == wallet.initialHints.GetValue();
    NumbersConfig::Apply(json);
    // The new initial amounts are stored in any case. Only the balances are left alone, when
    // either of them has moved, from the second login on, or once packIndex is above 0.
    if (!untouched || Logins().totalLoginCount.GetValue() > 1 || Progress().packIndex.GetValue() > 0) return;
    // Replaces the balance instead of adding to it: 100 coins with a remote amount of 250 become
    // 250, not 350.
    wallet.coins.SetValue(std::max(wallet.initialCoins.GetValue(), 0));
    wallet.hints.SetValue(std::max(wallet.initialHints.GetValue(), 0));
  }
};

/// Carries a list of overrides, under one member, into an asset that lasts for the run.
template <class Entry>
class ListConfig : public BaseConfigValue {
 public:
  ListConfig(std::string key, const char* listName) : BaseConfigValue(std::move(key)), listName(listName) {}
  // Gives the overrides that were last read, not the state of the asset. Until a text has been
  // applied the list is empty.
  std::string ToJson() const final { return nlohmann::ordered_json{{listName, WriteRecord(overrideValues)}}.dump(); }

 private:
  // Called once for each text that was read without failure, and also with no entries when the
  // text lacks the list.
  virtual void Override(const std::vector<Entry>& entries) = 0;

  void Apply(const JsonField& json) final {
    const auto list = json.Find(listName);
    // A malformed list throws before the assignment, so the earlier overrides stay and Override is
    // not called.
    overrideValues = list ? ReadRecord<std::vector<Entry>>(*list) : std::vector<Entry>();
    Override(overrideValues);
  }

  const char* listName;
  std::vector<Entry> overrideValues;
};

struct CostValue {
  GoalID id{};
  int cost = 0;

  void Fields(auto& field) {
    field("id", id);
    field("cost", cost);
  }
  /// As in the town's own file: a free goal would skip its payment, and one below 0 would pay the player.
  void Check(const JsonField& json) const {
    // An entry that leaves its cost out still has 0 here, and is refused like one that gives 0.
    if (cost < 1) json["cost"].Fail("must be at least 1");
  }
  void ApplyTo(Goal& goal) const { goal.UpdateCost(cost); }
};

struct RewardValue {
  GoalID id{};
  int coinReward = 0;
  int hintReward = 0;

  void Fields(auto& field) {
    field("id", id);
    field("coinReward", coinReward);
    field("hintReward", hintReward);
  }
  void ApplyTo(Goal& goal) const {
    // The first argument tells whether there is a reward at all, the second how large it is. A
    // coinReward of 50 passes true and 50, while 0 and -5 both pass false and 0, so a negative
    // amount never reaches the goal.
    goal.reward.UpdateCoinReward(coinReward > 0, std::max(coinReward, 0));
    goal.reward.UpdateHintReward(hintReward > 0, std::max(hintReward, 0));
  }
};

/// Changes the goals of one area, whose id ends its key. An entry for no goal of that area is passed over.
template <class Entry>
class BuildingConfig final : public ListConfig<Entry> {
 public:
  // An area with the id 3 gives the key "BuildingCostConfig_3". The member is called costValues
  // for rewards as well as for costs, so a text of rewards has to use that name too.
  BuildingConfig(std::string_view name, AreaData& area)
      : ListConfig<Entry>(fmt::format("{}_{}", name, area.id), "costValues"), areaGoals(area.goals) {}

 private:
  void Override(const std::vector<Entry>& entries) override {
    // Goals that no entry names keep what they have, so an empty list changes none and does not
    // bring back what an earlier text replaced.
    for (const Entry& entry : entries) {
      if (Goal* goal = areaGoals.Find(entry.id)) entry.ApplyTo(*goal);
    }
  }

  // Refers to the area's own goals, which are changed in place and must outlive this value.
  AreaGoals& areaGoals;
};
using BuildingCostConfig = BuildingConfig<CostValue>;
using BuildingRewardConfig = BuildingConfig<RewardValue>;

class PathHintDatabaseConfig final : public ListConfig<PathHintLevelData> {
 public:
  PathHintDatabaseConfig() : ListConfig("PathHintDatabaseConfig", "hintData") {}

 private:
  void Override(const std::vector<PathHintLevelData>& entries) override {
    // The levels are collected first, so that the database is given them in a single update.
    std::vector<PathHintDatabase::Entry> levels;
    for (const auto& entry : entries)
      levels.push_back(PathHintLevelData::CreateInstance(entry.targetLevel, entry.data));
    PathHints().database.UpdateLevelData(levels);
  }
};

class UnlockableItemsListConfig final : public ListConfig<UnlockableItemsList::UnlockableItemIndex> {
 public:
  UnlockableItemsListConfig() : ListConfig("UnlockableItemsListConfig", "overrideValues") {}

 private:
  void Override(const std::vector<UnlockableItemsList::UnlockableItemIndex>& entries) override {
    for (const auto& entry : entries) Unlockables().UpdateItem(entry.unlockableItem, entry.PackIndex);
  }
};

}  // namespace

// The caller owns the values, but they only refer to their settings and areas, which have to
// outlive the list.
ConfigValueList AllConfigValues() {
  ConfigValueList list;
  // The record type is deduced from the setting, so a new record needs one line below, together
  // with a FieldsOf if it does not list its own fields and a CheckRanges if it has limits.
  const auto record = [&]<class Record>(const char* key, BaseGameSetting<Record>& setting) {
    list.push_back(std::make_unique<RecordConfig<Record>>(key, setting));
  };
  const auto numbers = [&](const char* key, NumbersConfig::Members members) {
    list.push_back(std::make_unique<NumbersConfig>(key, std::move(members)));
  };

  record("AdsConfig", AdSettingsValue());
  record("GlobalLeaderboardRemoteConfig", LeaderboardConfig());
  record("InfiniteModeSettingsConfig", Progress().infiniteMode);
  record("LevelReviveTimeConfig", Progress().reviveTime);
  record("LevelTimeConfig", Progress().levelTimes);
  record("LocalNotificationConfig", NotificationSettings());
  record("PathHintRemoteConfig", PathHints().config);

  ShopSettings& shop = Shop();
  numbers("AutoShowPopupConfig", {{"noAdsPopupFrequency", &shop.noAdsPopupFrequency}});
  numbers("CoinIAPRewardConfig", {{"coinPack1Reward", &shop.coinPack1Reward},
                                  {"coinPack2Reward", &shop.coinPack2Reward},
                                  {"coinPack3Reward", &shop.coinPack3Reward},
                                  {"coinPackPopupReward", &shop.coinPackPopupReward},
                                  {"coinPackBannerReward", &shop.coinPackBannerReward}});
  numbers("HintIAPRewardConfig", {{"hintPack1Reward", &shop.hintPack1Reward},
                                  {"hintPack2Reward", &shop.hintPack2Reward},
                                  {"hintPack3Reward", &shop.hintPack3Reward},
                                  {"hintPackBannerReward", &shop.hintPackBannerReward}});
  numbers("StarterPackRewardConfig", {{"starterPack_1_Coins", &shop.starterPack1CoinReward},
                                      {"starterPack_1_Hints", &shop.starterPack1HintReward}});
  numbers("ShopAdRewardConfig", {{"shopCoinCooldown", &shop.shopCoinCooldown},
                                 {"shopCoinReward", &shop.shopCoinReward},
                                 {"shopHintCooldown", &shop.shopHintCooldown},
                                 {"shopHintReward", &shop.shopHintReward}});
  // A hint is bought with coins, hence the least of 1. A text that gives only hintRewardCount
  // reads buyHintCost as 0 and is refused as a whole, so hintRewardCount does not change either.
  numbers("GameplayPowerupConfig", {{"buyHintCost", &shop.buyHintCost, 1}, {"hintRewardCount", &shop.hintRewardCount}});
  // An id that no database has keeps the one in play.
  numbers("LevelDatabaseConfig",
          {{"selectedNormalModeLevelID", &Progress().selectedLevelDatabaseID, std::numeric_limits<int>::min()}});
  numbers("LevelRewardConfig", {{"starReward", &Wallet().starReward}, {"coinReward", &Wallet().coinReward}});
  numbers("RateUsConfig", {{"frequency", &shop.rateUsFrequency}, {"maxShowCount", &shop.rateUsMaxShowCount}});
  // Needs a class of its own, since it may also have to correct the balances of a wallet that is
  // already filled.
  list.push_back(std::make_unique<InitialCurrencyConfig>());

  // Each area adds two values, so three areas add six. The loop variable has to be a reference:
  // the values keep a reference to the area's goals, and those of a copy would be gone after each
  // turn.
  for (AreaData& area : GameAreaGoalsManager::Database().GameAreas()) {
    list.push_back(std::make_unique<BuildingCostConfig>("BuildingCostConfig", area));
    list.push_back(std::make_unique<BuildingRewardConfig>("BuildingRewardConfig", area));
  }
  list.push_back(std::make_unique<PathHintDatabaseConfig>());
  list.push_back(std::make_unique<UnlockableItemsListConfig>());
  return list;
}

}  // namespace tavrin
