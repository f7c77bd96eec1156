/*
 * These tests read the project's own level data through one shared kProject, so a change to the
 * data can fail them as well as a change to the code. They weigh the spread of sizes, ribbons and
 * difficulty in the catalog, generate the first packs again to compare them with those on disk,
 * hold the time limits against the levels, and parse the export line by line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "levels/commands.h"
#include "levels/files/catalog.h"
#include "levels/files/records.h"
#include "levels/generator/fill.h"
#include "levels/generator/time_limits.h"

namespace tavrin::levels {
namespace {

const Project kProject(Project::BuiltFrom());

TEST(Campaign, IsLongAndVaried) {
  const Catalog catalog = ReadCatalog(kProject.LevelFolder());
  EXPECT_GE(catalog.levels.size(), 1500);
  EXPECT_GE(catalog.packs.size(), 120);
  // The tutorial's five lessons each have a level of their own.
  EXPECT_EQ(catalog.packs.at(0).levels.size(), 5);
  std::set<BoardSize> sizes;
  std::set<std::size_t> ribbons;
  std::vector<int> means;
  for (const ShippedPack& pack : catalog.packs) {
    EXPECT_THAT(pack.levels.size(), testing::AnyOf(3, 4, 5));
    int sum = 0;
    for (std::size_t index : pack.levels) {
      const Puzzle puzzle = ToPuzzle(catalog.levels[index].rated.level);
      sizes.insert(puzzle.Size());
      ribbons.insert(puzzle.tracks.size());
      sum += catalog.levels[index].rated.difficulty;
    }
    // Tenths of a difficulty point in whole numbers: levels of 3, 4 and 4 give 10 * 11 / 3 = 36.
    // Multiplying first keeps the digit that 11 / 3 = 3 would lose.
    means.push_back(10 * sum / static_cast<int>(pack.levels.size()));
  }
  EXPECT_THAT(sizes, testing::UnorderedElementsAreArray(AllBoardSizes()));
  EXPECT_THAT(ribbons, testing::ElementsAre(1, 2, 3, 4));
  for (std::size_t pack = 1; pack < means.size(); ++pack) {
    const PackDifficulty before = catalog.packs[pack - 1].difficulty;
    const PackDifficulty now = catalog.packs[pack].difficulty;
    // Only neighbours with different labels are compared: a pack labelled harder than the one
    // before must have the higher mean, and one labelled easier must not.
    if (now != before) EXPECT_EQ(means[pack] > means[pack - 1], now > before) << "pack " << pack;
  }
}

TEST(Campaign, ItsFirstPacksComeFromTheirSeedsOnAnyNumberOfThreads) {
  constexpr int kPacks = 13;
  const Catalog catalog = ReadCatalog(kProject.LevelFolder());
  for (int threads : {1, 3}) {
    std::vector<Shelf> shelves = PlanLevels(kProject.ReadFirstAppearances());
    // Shelves 13 and up lose their recipes, which leaves packs 0 to 12 to generate. The plan is
    // made again for each thread count because filling writes into the shelves.
    for (Shelf& shelf : std::span(shelves).subspan(kPacks)) shelf.recipes.clear();
    FillShelves(shelves, kProject.ReadHandLaid(), threads, [](int, int) {});
    for (const ShippedLevel& level : catalog.levels) {
      if (!level.place || level.place->packIndex >= kPacks) continue;
      const auto& [puzzle, difficulty] = shelves[level.place->packIndex].levels.at(level.place->levelIndex);
      EXPECT_EQ((RatedLevel{ToLevel(puzzle), difficulty}.ToJson()), level.rated.ToJson()) << level.where;
    }
  }
}

TEST(Campaign, CheckNamesEachPackWhoseTimeLimitHasDrifted) {
  using testing::ElementsAre;
  const std::vector<Shelf> shelves = kProject.ReadShelves();
  ASSERT_EQ(shelves.size(), 120 + 12) << "the packs and the infinite pools";
  ASSERT_EQ(shelves.at(44).kind, Shelf::Kind::SchemePack);
  // The first edit below adds 10 to one range's normalTime, so 130 s becomes 140 s while the
  // levels still call for 130 s. Only Normal packs may then be named.
  const auto normalPack = [](int pack) {
    return fmt::format("pack {} (Normal): the time limit is 140 s, but its levels call for 130 s", pack);
  };
  const struct {
    const char* what;
    std::function<void(LevelPackDifficultyTime&)> edit;
    testing::Matcher<std::vector<std::string>> flaws;
  } cases[] = {
      {"as shipped", [](LevelPackDifficultyTime&) {}, testing::IsEmpty()},
      {"a range edited by hand",
       [](LevelPackDifficultyTime& limits) { limits.rangedLevelTime.at(2)->levelTime.normalTime += 10; },
       ElementsAre(normalPack(21), normalPack(22), normalPack(23), normalPack(25), normalPack(26), normalPack(27),
                   normalPack(28))},
      {"a default edited by hand", [](LevelPackDifficultyTime& limits) { limits.defaultLevelTime.hardTime = 5; },
       ElementsAre("infinite packs (Hard): the time limit is 5 s, but its levels call for 210 s")},
      {"the last range lost", [](LevelPackDifficultyTime& limits) { limits.rangedLevelTime.pop_back(); },
       testing::AllOf(
           testing::SizeIs(10),
           testing::Contains("pack 110 (Bonus): the time limit is 280 s, but its levels call for 120 s"),
           testing::Contains("pack 119 (VeryHard): the time limit is 190 s, but its levels call for 320 s"))},
  };
  for (const auto& [what, edit, flaws] : cases) {
    // Read afresh for each case, since an edit changes the limits in place and would otherwise
    // carry over into the next case.
    LevelPackDifficultyTime limits = kProject.ReadTimeLimits();
    edit(limits);
    EXPECT_THAT(FindTimeLimitFlaws(limits, shelves), flaws) << what;
  }
}

TEST(Campaign, ExportNamesAPackOnlyForTheLevelsThatItPlays) {
  std::stringstream out;
  Export(kProject, out);
  std::map<std::string, nlohmann::json> lines;
  for (std::string text; std::getline(out, text);) {
    const nlohmann::json line = nlohmann::json::parse(text);
    EXPECT_EQ(line["pack"].is_null(), line["packDifficulty"].is_null());
    EXPECT_TRUE(lines.emplace(line["where"], line).second);
  }
  EXPECT_EQ(lines.at("campaign/packs/006/1")["pack"], 6);
  EXPECT_EQ(lines.at("campaign/packs/006/1")["packDifficulty"], "Hard");
  EXPECT_TRUE(lines.at("challenges/daily_expert/0")["pack"].is_null());
  // Counted by the pack written on the line, not by where the level is stored. A null pack does
  // not equal 44, so levels without a pack drop out.
  const auto picked = std::ranges::count_if(lines, [](const auto& entry) { return entry.second["pack"] == 44; });
  EXPECT_EQ(picked, JsonField::Load(kProject.LevelFolder() / "campaign/packs/044.jsonl")["levels"].As<int>());
}

}  // namespace
}  // namespace tavrin::levels
