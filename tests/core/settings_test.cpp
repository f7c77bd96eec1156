/*
 * Checks settings that notify listeners, their access by name as JSON, the choice of a time for a
 * level pack, and the reading of JSON fields with errors that name the exact path. Listeners
 * record what they hear, so both the number and the order of notifications can be compared. Named
 * settings are reachable through SettingRegistry while they live.
 */
#include "core/game/game_state.h"
#include "core/game/social_links.h"
#include "core/settings/bool_mask.h"
#include "core/settings/level_game_settings.h"
#include "core/settings/mechanics_count.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using Settings = RunTest;

TEST_F(Settings, EveryLoudStoreNotifiesWithItsOwnValue) {
  IntGameSetting hearts(5);
  std::vector<int> heard;
  hearts.OnChange.AddListener([&](int value) {
    // Registered ahead of the recorder, this listener lowers the stored value in the middle of a
    // notification. The recorder must still hear 7, the value that was stored, although GetValue
    // then gives 5.
    if (value > 5) hearts.SetValueSilently(5);
  });
  hearts.OnChange.AddListener([&](int value) { heard.push_back(value); });
  // Storing the value already held still notifies, which accounts for the first 5 heard.
  hearts.SetValue(5);
  hearts.SetValueSilently(1);
  hearts.SetValue(7);
  EXPECT_THAT(heard, ElementsAre(5, 7));
  EXPECT_EQ(hearts.GetValue(), 5);
}

TEST_F(Settings, AMaskIsSharedAndChangedInPlace) {
  BoolMaskGameSetting unlocked(BoolMask(4));
  BoolMask& mask = unlocked.GetValue();
  std::string heard;
  mask.OnChange.AddListener([&] { heard += 'm'; });
  // Comparing addresses proves that listeners get the very mask that GetValue refers to, not a
  // copy.
  unlocked.OnChange.AddListener([&](const BoolMask& value) { heard += &value == &mask ? 's' : '?'; });

  unlocked.Set(3, true);
  unlocked.Set(3, true);
  unlocked.SetSilently(1, true);
  mask.Merge(BoolMask(std::vector{true, false}));
  // The first Set gives "ms", the repeated one nothing. SetSilently quiets the setting but not the
  // mask, so it adds 'm', and Merge adds the last one.
  EXPECT_EQ(heard, "msmm");
  // Merge only switches flags on: its false leaves flag 1 set, and flags 2 and 3, beyond its
  // length, keep their values.
  EXPECT_THAT(mask.Flags(), ElementsAre(true, true, false, true));
  EXPECT_THROW(unlocked.Set(4, true), std::out_of_range);
}

TEST_F(Settings, AMechanicsCountIsNeverNegative) {
  MechanicsCountGameSetting counts;
  counts.GetValue().AddOne<BoolMask>();
  // A negative count is logged and refused, so the 1 from AddOne stays.
  counts.GetValue().SetCount("BoolMask", -1);
  EXPECT_EQ(counts.GetCount("BoolMask"), 1);
  EXPECT_EQ(Console::TakeErrors().size(), 1u);
}

TEST_F(Settings, NamedSettingsAreReadAndWrittenAsJson) {
  {
    // The inner block bounds the life of both names: a second "coins" throws inside it, and a
    // lookup throws after it.
    IntGameSetting coins("coins", 3);
    BaseGameSetting<GameState> state("state", GameState::InMenu);
    int heard = 0;
    coins.OnChange.AddListener([&](int value) { heard = value; });
    SettingRegistry::Set("coins", 40);
    SettingRegistry::Set("state", "Paused");
    EXPECT_EQ(heard, 40);
    EXPECT_EQ(SettingRegistry::Get("state"), "Paused");
    EXPECT_THROW(SettingRegistry::Set("coins", "many"), DataError);
    EXPECT_THROW(IntGameSetting("coins", 0), std::logic_error);
  }
  EXPECT_THROW(SettingRegistry::Get("coins"), DataError);

  EXPECT_EQ(Links().STORE_MOBILE.GetValue(), "market://details?id=com.brisvane.tavrin");
  EXPECT_EQ(SettingRegistry::Get("websiteLink"), "");
}

TEST_F(Settings, TheFirstRangeThatHoldsThePackNumberGivesItsTime) {
  const auto all = [](int seconds) { return TimeConfig{seconds, seconds, seconds + 1, seconds}; };
  const LevelPackDifficultyTime times{
      all(90), {LevelRangeTimeConfig{1, 1, all(10)}, LevelRangeTimeConfig{1, 3, all(20)}, std::nullopt}};
  // Index 0 is pack number 1. Both ranges hold it, the first wins with 10, and Hard takes the
  // third field, 10 + 1.
  EXPECT_EQ(times.GetTime(0, PackDifficulty::Hard), 11);
  EXPECT_EQ(times.GetTime(2, PackDifficulty::Normal), 20);
  EXPECT_EQ(times.GetTime(0, PackDifficulty(9)), 0);
  // Index 3 is pack number 4, beyond both ranges, so the general time of 90 applies.
  EXPECT_EQ(times.GetTime(3, PackDifficulty::Normal), 90);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(testing::HasSubstr("Null values found in rangedLevelTime")));
}

TEST(JsonField, AnErrorNamesTheFileAndTheField) {
  const JsonField file = JsonField::Parse(
      R"({"shop": [{"price": 1.5, "big": 18446744073709551615, "screen": "Attic", "tint": "#12345G", "count": -1}]})",
      "shop.json");
  // A copy, so the field does not depend on the list returned by Items.
  const JsonField item = file["shop"].Items().front();
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { item["price"].As<int>(); }, "price: expected a whole number"},
      {[&] { item["big"].As<std::int64_t>(); }, "big: is out of range"},
      {[&] { item["count"].AtLeast(0); }, "count: must be at least 0"},
      {[&] { item["name"]; }, "name: is missing"},
      {[&] { item["tint"].As<Color>(); }, "tint: expected a colour"},
      {[&] { item["screen"].As<MenuScreen>(); }, "screen: expected one of GameWorld, Settings, Store"},
      {[&] { item.AllowOnly({"price"}); }, "big: is not a known field"},
  };
  // The message must open with the file and the full path, then the problem, as in "shop.json:
  // shop[0].price: expected a whole number".
  for (const auto& [read, problem] : cases)
    EXPECT_THAT(read, ThrowsMessage<DataError>(testing::StartsWith(std::string("shop.json: shop[0].") + problem)));

  EXPECT_THROW(JsonField::Parse("{", "cut.json"), DataError);
  // The brackets balance, so it is the depth that is refused and not the syntax.
  EXPECT_THROW(JsonField::Parse(std::string(9999, '[') + std::string(9999, ']'), "deep.json"), DataError);
  // The digit pairs fill Color in its own order, so FF lands in the first component.
  EXPECT_EQ(JsonField("#FF000000", "tint").As<Color>(), (Color{1, 0, 0, 0}));
}

TEST(JsonField, ASkippedMemberIsLeftOutWithAllThatItHolds) {
  // The filter keeps keys for which it returns true and is asked about the outermost members
  // alone: "b.y" survives inside "a.x", while "b.x" goes with its contents.
  const JsonField file = JsonField::Parse(R"({"a.x": {"b.y": 1, "a.z": [2]}, "b.x": {"a.w": 3}, "a.v": 4, "b.u": [5]})",
                                          "some.json", [](std::string_view key) { return key.starts_with("a."); });
  std::vector<std::string> kept;
  for (const auto& [key, field] : file.Members()) kept.push_back(key);
  // Members come out sorted by key, not in the order of the text.
  EXPECT_THAT(kept, ElementsAre("a.v", "a.x"));
  EXPECT_EQ(file["a.x"]["b.y"].As<int>(), 1);
  EXPECT_EQ(file["a.x"]["a.z"].Items(1).front().As<int>(), 2);
  // Skipped content is still parsed, so broken syntax inside it throws.
  EXPECT_THROW(JsonField::Parse(R"({"b": [}")", "cut.json", [](std::string_view) { return false; }), DataError);
}

}  // namespace

}  // namespace tavrin
