/*
 * Checks the path of a text from its key to the label: the table of keys against the English
 * texts, lookup, the filling of placeholders, and the labels that wait for the localization
 * manager. It also covers the import and export of tables, the choice of a language from a code or
 * locale, and the reshaping of Hindi and Arabic for display. The expected strings are written out
 * in full, so each case doubles as an example of the rule.
 */
#include <set>

#include "core/signals/interface_signals.h"
#include "support/pointer.h"
#include "ui/localization/game_language_extensions.h"
#include "ui/localization/keys.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localized_text.h"
#include "ui/localization/script_fix.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct KeyUse {
  std::string_view name;
  std::string_view key;
  std::size_t argumentCount;
};
// The included list is expanded once per entry through TAVRIN_KEY, so a key added there is tested
// without any change here.
constexpr KeyUse kKeyUses[] = {
#define TAVRIN_KEY(name, key, argumentCount) {#name, key, argumentCount},
#include "ui/localization/keys.inc"
#undef TAVRIN_KEY
};

using LocalizationTest = CanvasTest;

TEST_F(LocalizationTest, EveryKeyHasATextThatUsesExactlyItsArguments) {
  const LocalizationData& english = LocalizationDatabase::BuiltIn().GetLanguage(GameLanguage::English)->Load();
  // Equal counts catch a text without a constant; the loop below catches a constant without a
  // text.
  EXPECT_EQ(english.Count(), std::size(kKeyUses)) << "a text has no constant";

  std::set<std::string> pelkoLines;
  for (const auto& [name, key, argumentCount] : kKeyUses) {
    SCOPED_TRACE(key);
    // The name must be the key with its dots as underscores, as Common_Label_Coins is for
    // \"Common.Label.Coins\". The projection applies to the key alone.
    EXPECT_TRUE(std::ranges::equal(name, key, {}, {}, [](char c) { return c == '.' ? '_' : c; }));
    const std::optional<std::string_view> text = english.TryGetValue(key);
    ASSERT_TRUE(text && !text->empty());

    // The arguments become \"<0>\", \"<1>\" and so on, so each can be found in the result. A text
    // for a key without arguments is taken as it stands, and any brace in it fails the next check.
    TextArgs args;
    for (std::size_t i = 0; i < argumentCount; ++i) args.push_back(fmt::format("<{}>", i));
    const std::string filled = args.empty() ? std::string(*text) : FormatText(*text, args);
    EXPECT_EQ(filled.find_first_of("{}"), std::string::npos);
    for (const TextArg& arg : args) EXPECT_THAT(filled, testing::HasSubstr(std::get<std::string>(arg)));
    if (key.starts_with("PelkoDailog.")) EXPECT_TRUE(pelkoLines.emplace(*text).second) << "said twice";
  }
}

// Five unsorted entries with two repeated keys leave three. \"ab\" shares its start with \"a\" and
// has an empty text, which must be found as empty and not as missing.
TEST(LocalizationDataTest, TheLaterOfTwoEntriesWithOneKeyHolds) {
  const LocalizationData table(GameLanguage::English,
                               {{"b", "first b"}, {"a", "first a"}, {"ab", ""}, {"b", "second b"}, {"a", "second a"}});
  EXPECT_EQ(table.Count(), 3);
  for (const auto& [key, text] : {std::pair{"a", "second a"}, {"b", "second b"}, {"ab", ""}}) {
    EXPECT_EQ(table.TryGetValue(key), text) << key;
  }
  EXPECT_EQ(table.TryGetValue("c"), std::nullopt);
  EXPECT_EQ(table.TryGetValue(""), std::nullopt);
  // Unlike TryGetValue, GetValue answers an unknown key with the key itself.
  EXPECT_EQ(table.GetValue("c"), "c");
}

TEST_F(LocalizationTest, TextsWaitForTheTableAndForTheirArguments) {
  LocalizedText& plain = AddLocalizedText(screen, Keys::Common_Label_Coins);
  LocalizedFormatText& mission = AddLocalizedFormatText(screen, Keys::Common_Number_MissionNumber);
  // Without a manager the new key has no effect yet: the label keeps its text until Init below,
  // and then shows the key because no text exists for it.
  plain.SetKey("No.Such.Key");
  mission.SetArgs({3});
  EXPECT_EQ(plain.Label().Text(), "Coins");
  EXPECT_EQ(mission.Label().Text(), "");

  Object::Create("Texts").Add<LocalizationManager>().Init();
  EXPECT_EQ(plain.Label().Text(), "No.Such.Key");
  EXPECT_EQ(mission.Label().Text(), "Mission 3");
  EXPECT_EQ(LocalizationManager::GetTextFormat(Keys::Common_Number_MissionNumber, {}), "Mission {0}");

  mission.SetEnabled(false);
  mission.SetEnabled(true);
  mission.SetKey(Keys::Common_Number_CoinAmount);
  EXPECT_EQ(mission.Label().Text(), "Mission 3") << "it kept its arguments";
}

TEST(TextFormatTest, FillsPlaceholdersAndRefusesBadOnes) {
  // In \"{{{0}}}\" the doubled braces stand for single ones around the 7. A width of 3 pads on the
  // left and -2 on the right, and a number format such as D3 leaves the string \"x\" as it is.
  const TextArgs args{7, -1234.5, "x"};
  for (const auto& [text, expected] : {std::pair{"{2}{0}{2}", "x7x"},
                                       {"{{{0}}}", "{7}"},
                                       {"[{0,3}|{2,-2}]", "[  7|x ]"},
                                       {"{0:D3} {0:00.00} {0:0.##} {2:D3}", "007 07.00 7 x"},
                                       {"{1} {1:N2} {1:F1}", "-1234.5 -1,234.50 -1234.5"}}) {
    EXPECT_EQ(FormatText(text, args), expected);
  }
  // With three arguments the highest index is 2, so \"{3}\" is refused, as are unbalanced braces,
  // indices that are not plain numbers and an unknown format.
  for (const char* text : {"{3}", "{-1}", "{0", "0}", "{}", "{a}", "{0:Q}"}) {
    EXPECT_THROW(FormatText(text, args), std::invalid_argument) << text;
  }
}

TEST_F(LocalizationTest, ConvertsTablesForTranslators) {
  const std::string json = LocalizationUtility::SaveToJson({{"A.B.C", "deep"}, {"lone", "flat"}});
  // A key without a dot comes back under \"general\", so this round trip does not preserve it
  // unchanged.
  EXPECT_THAT(LocalizationUtility::LoadFromJson(json),
              ElementsAre(Pair("A.B.C", "deep"), Pair("general.lone", "flat")));

  // The second entry is dropped and an error logged, while the good entry before it is kept.
  EXPECT_THAT(LocalizationUtility::LoadFromJson(R"({"entries": [{"key": "a", "value": "b"}, {"key": 5}]})"),
              ElementsAre(Pair("a", "b")));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(testing::StartsWith("Error parsing JSON localization data: ")));

  // Cells are trimmed, a value beyond the header's columns is ignored, a line with a key alone is
  // skipped, and a short row fills just the languages it reaches.
  EXPECT_THAT(LocalizationUtility::LoadFromCsv("key, en ,de\r\n a ,one, two,three\nskipped\nb,only\n"),
              ElementsAre(Pair("de", ElementsAre(Pair("a", "two"))),
                          Pair("en", ElementsAre(Pair("a", "one"), Pair("b", "only")))));
  EXPECT_TRUE(LocalizationUtility::LoadFromCsv("").empty());
}

TEST(LanguageTest, CodesAndLocalesFindTheirLanguage) {
  using namespace GameLanguageExtensions;
  EXPECT_EQ(ToGameLanguage("PT-br"), GameLanguage::PortugueseBR);
  EXPECT_EQ(ToGameLanguage("xx"), GameLanguage::English);
  EXPECT_EQ(FromSystemLanguage("zh_TW.UTF-8"), GameLanguage::Chinese);
  // The system locale pt_BR leads to PortuguesePT, whereas the code \"PT-br\" above leads to
  // PortugueseBR: the two functions follow separate rules.
  EXPECT_EQ(FromSystemLanguage("pt_BR"), GameLanguage::PortuguesePT);
  EXPECT_EQ(FromSystemLanguage("hi_IN"), GameLanguage::English);
  EXPECT_EQ(GetLanguageName(GameLanguage(44)), "44");
}

// The short I, U+093F, is typed after its consonant but drawn before it. In the third case the
// three code points of the cluster become one glyph first, and the sign then moves ahead of that.
// After a space it has no consonant to pass and stays.
TEST(ScriptFixTest, HindiAppliesItsRowsInOrderAndMovesTheShortI) {
  for (const auto& [text, expected] : {std::pair{"", ""},
                                       {"plain  text ", "plain  text "},
                                       {"\u0915\u094D\u0937\u093F", "\uF319\uF337"},
                                       {"\u092A\u093F \u093F", "\u093F\u092A \u093F"}}) {
    EXPECT_EQ(HindiFix::Fix(text), expected);
  }
}

// The output is in visual order, so the first letter comes last, and lines are reversed
// separately. Digits change their form but keep their order, and letters join across a tag: the
// one inside <b> takes its medial form.
TEST(ScriptFixTest, ArabicIsJoinedAndReorderedAroundItsTags) {
  for (const auto& [text, expected] : {std::pair{"", ""},
                                       {"\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
                                       {"\u0628\u0628 12\n\u0628", "\u06F1\u06F2 \uFE90\uFE91\n\uFE8F"},
                                       {"\u0628<b>\u062A</b>\u0628", "\uFE90<b>\uFE98</b>\uFE91"}}) {
    EXPECT_EQ(ArabicFix::Fix(text), expected);
  }
}

}  // namespace
}  // namespace tavrin
