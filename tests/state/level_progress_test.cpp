/*
 * Plays whole packs through the level managers and checks which levels come up and what follows
 * from finishing them. The fixture writes small source files, builds them into content, mounts
 * that and starts the managers. From then on each StartLevelSignal makes a listener load the level
 * and note its difficulty in a list, which the play helpers hand back and empty. The chest, theme
 * and experience cases build on the same launch, and settings that a manager reads at its start
 * are set before it.
 */
#include <fstream>

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "manager_test.h"
#include "state/content/content_library.h"
#include "state/levels/level_sources.h"
#include "state/progress/level_database_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/star_chest_manager.h"
#include "state/progress/timed_challenges_manager.h"
#include "state/progress/xp_manager.h"
#include "state/themes/difficulty_based_theme_changer.h"
#include "state/themes/theme_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two campaigns and some pools, in which a level is known by its difficulty number.
class LevelProgress : public ManagerTest {
 protected:
  // Each source has its own range of difficulty numbers: 1 and 2 for the first main pack, 14 to 19
  // for its pool, 30 for the other campaign, 40s and 50s for the infinite pools and 60s for the
  // challenges. A number that was played therefore tells where its level came from.
  LevelProgress() {
    std::ofstream(sources.Path() / "campaigns.json")
        << R"({"failsafe": "main", "campaigns": [{"id": 100, "folder": "main"}, {"id": 7, "folder": "other"}]})";
    Write("main/packs/0", R"({"difficulty": "Normal"})", {2, 1});
    // This pack lists no levels of its own. It asks for 4 from a pool with the same scheme, which
    // the next line writes hardest first, so that an ascending result shows sorting.
    Write("main/packs/1", R"({"difficulty": "Hard", "levels": 4, )" + Scheme(10, 19), {});
    Write("main/pools/a", "{" + Scheme(10, 19), {19, 18, 17, 16, 15, 14});
    Write("other/packs/0", R"({"difficulty": "Bonus"})", {30});
    Write("infinite/a", "{" + Scheme(40, 49), {40, 41, 42, 43, 44, 45});
    Write("infinite/b", "{" + Scheme(50, 59), {50, 51});
    Write("challenges/a", R"({"mode": "Daily", "difficulty": "Expert"})", {60, 61, 62});
    // The first pair bounds the length of a run of Normal packs, and the second is the window of
    // difficulties for infinite packs.
    Progress().infiniteMode.SetValue({{1, 3}, {40, 49}});
  }

  // The text closes the scheme and also the object around it, so a caller opens that object and
  // adds no closing brace.
  static std::string Scheme(int start, int end) {
    return fmt::format(R"("scheme": {{"difficulty": [{}, {}], "ribbons": "_1"}}}})", start, end);
  }

  void Write(const std::string& name, const std::string& header, const std::vector<int>& difficulties) {
    const auto path = sources.Path() / (name + ".jsonl");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    file << header << '\n';
    const Level level{.ribbons = {{{{0, 0}}, RibbonColor::Ribbon1}}, .blocks = {{{0, 0}}}};
    for (const int difficulty : difficulties) file << RatedLevel{level, difficulty}.ToJson() << '\n';
  }

  void Launch() { Launch(BuildLevelContent(sources.Path())); }
  void Launch(NamedBlocks content) {
    // The content has to be mounted before the managers start, because the level database manager
    // looks for its campaign in it.
    ContentLibrary::Mount(ContentLibrary::kLevelsGroup, PackedBlocks(std::move(content)));
    Start<LevelDatabaseManager, LevelPackManager>();
    // An infinite level is looked up by pack and level index together, any other through its pack,
    // because the two databases are separate.
    Signal::Get<StartLevelSignal>().AddListener([this](LevelInformation level) {
      auto reference =
          level.Type() == LevelType::Infinite
              ? LevelDatabaseManager::GetInfiniteModeDatabase().GetLevelReference(level.PackIndex(), level.LevelIndex())
              : LevelDatabaseManager::GetNormalModeDatabase()
                    .GetPack(level.PackIndex())
                    .GetLevelReference(level.LevelIndex());
      played.push_back(reference.Load()->Difficulty());
    });
  }

  // Completes the level that is already running, then starts and completes the next until the pack
  // is done. The exchange empties the list, so a later pack does not begin with these numbers.
  std::vector<int> FinishPack() {
    for (LevelPackManager::LevelCompleted(); !LevelPackManager::IsCurrentPackCompleted();
         LevelPackManager::LevelCompleted())
      LevelPackManager::StartNextLevelInCurrentPack();
    return std::exchange(played, {});
  }
  // Finishing a pack moves the index on, so the index is set anew each time, even to play the same
  // pack again.
  std::vector<int> Play(int packIndex) {
    Progress().packIndex.SetValue(packIndex);
    LevelPackManager::StartLatestLevelPack();
    return FinishPack();
  }

  TemporaryFolder sources;
  std::vector<int> played;
};

TEST_F(LevelProgress, APackCompletesOnceAfterItsLastLevel) {
  Launch();
  std::vector<std::string> heard;
  Signal::Get<LevelPackStartSignal>().AddListener([&](LevelPackInfo pack) { heard.push_back(pack.ToString()); });
  Signal::Get<GameStateSignal>().AddListener([&](GameState state) { heard.push_back(ToString(state)); });
  Signal::Get<LevelPackCompletedSignal>().AddListener([&](LevelPackInfo pack) {
    // The index has already moved to 1 when the signal for pack 0 goes out, so listeners see the
    // next pack as the latest.
    heard.push_back(fmt::format("{} done, {} next", pack.PackIndex(), LevelPackManager::GetLastestPackIndex()));
  });

  EXPECT_THAT(Play(0), ElementsAre(2, 1));
  // One more completion after the pack is done must not send the signal a second time.
  LevelPackManager::LevelCompleted();
  EXPECT_THAT(heard, ElementsAre("[(0) (Normal) (Normal)]", "Playing", "0 done, 1 next"));
}

TEST_F(LevelProgress, AGeneratedPackPlaysTheSameDistinctPicksEasiestFirst) {
  Launch();
  EXPECT_THAT(Play(1), ElementsAre(15, 17, 18, 19));
  // Main has two packs, so pack 99 yields an empty reference rather than an error. Asking for it
  // between the two plays must not alter the picks of pack 1.
  EXPECT_FALSE(LevelDatabaseManager::GetNormalModeDatabase().GetPack(99).GetLevelReference(0));
  EXPECT_THAT(Play(1), ElementsAre(15, 17, 18, 19));
  // Finishing pack 1, the last of the campaign, moves the index to 2, where infinite mode begins.
  EXPECT_TRUE(LevelPackManager::OnInfiniteMode());
}

TEST_F(LevelProgress, InfinitePacksComeFromAPoolWithinTheWindowEvenATinyOne) {
  Launch();
  for (int pack = 2; pack < 12; ++pack) {
    const auto levels = Play(pack);
    EXPECT_EQ(std::set(levels.begin(), levels.end()).size(), 3u);
    // The window from 40 to 49 admits the first infinite pool and shuts out the one with 50 and
    // 51.
    EXPECT_THAT(levels, testing::Each(testing::Lt(50)));
    EXPECT_EQ(Play(pack), levels);
  }
  // The pool for this window has two levels but a pack needs three, so both appear and a third
  // place is filled as well.
  Progress().infiniteMode.SetValue({{1, 3}, {50, 59}});
  EXPECT_THAT(Play(2), testing::AllOf(testing::SizeIs(3), testing::IsSupersetOf({50, 51})));
}

TEST_F(LevelProgress, AnyRunLengthGivesADifficultyTable) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The letters stand for packs 128 to 133, n for Normal. A run of 0 gives one Normal pack between
  // the others and a run of 1 gives two, while negative bounds act like 0. A minimum far above the
  // maximum must not overflow and gives Normal throughout.
  const std::pair<MinMaxInt, const char*> cases[] = {
      {{0, 0}, "n!n!n!"}, {{-5, -1}, "n!n!n!"}, {{1, 1}, "nn!nn!"}, {{kHuge, 6}, "nnnnnn"}};
  for (const auto& [run, expected] : cases) {
    Restart();
    // The run goes in after Restart, which begins a new run of the game, and before Launch, so
    // that the managers start with it.
    Progress().infiniteMode.SetValue({run, {}});
    Launch();
    std::string table;
    for (int pack = 128; pack < 134; ++pack)
      table +=
          LevelDatabaseManager::GetInfiniteModeDatabase().GetPackDifficulty(pack) == PackDifficulty::Normal ? 'n' : '!';
    EXPECT_EQ(table, expected);
  }
}

TEST_F(LevelProgress, ASwitchOfCampaignWaitsForTheMenu) {
  Launch();
  Progress().packIndex.SetValue(1);
  LevelPackManager::StartLatestLevelPack();
  // Campaign 7 is chosen in the middle of a pack. The pack still runs to its 4 levels, and the
  // single pack of the other campaign shows up after the menu is reached.
  Progress().selectedLevelDatabaseID.SetValue(7);
  EXPECT_EQ(FinishPack().size(), 4u);

  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  EXPECT_EQ(LevelDatabaseManager::GetNormalModeDatabase().GetPackCount(), 1);
  // No campaign has this id, so the failsafe named in campaigns.json is played.
  Progress().selectedLevelDatabaseID.SetValue(12345);
  EXPECT_THAT(Play(0), ElementsAre(2, 1));
}

TEST_F(LevelProgress, AnEmptyCampaignInTheContentGivesWayToTheFailsafeOne) {
  NamedBlocks content = BuildLevelContent(sources.Path());
  // A well-formed database without packs replaces the real one, so the fault lies in what it holds
  // and not in its bytes.
  content["Data/Levels/other"] = *BinaryByteSerializer<NormalModeLevelDatabase>().Serializer({});
  Progress().selectedLevelDatabaseID.SetValue(7);
  Launch(content);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("it has no packs")));
  EXPECT_THAT(Play(0), ElementsAre(2, 1));
}

TEST_F(LevelProgress, ALevelThatCannotBePlayedGivesWayToTheNearestOfTheGamesOwn) {
  NamedBlocks content = BuildLevelContent(sources.Path());
  // These bytes are no level. They make the address exist in the content although nothing playable
  // can be read from it.
  content["Data/Levels/campaign/packs/005/37"] = Bytes(40, 0xa5);
  Launch(content);
  const auto standInFor = [](const std::string& address) {
    LevelSaveReference reference(address);
    return LoadPlayableLevel(reference) ? reference.Address() : "none";
  };
  EXPECT_EQ(standInFor("Data/Levels/campaign/packs/005/37"), "none") << "only where the game keeps stand-ins";
  Console::TakeErrors();

  ContentLibrary::KeepStandIns(ContentLibrary::kLevelsGroup);
  // A playable level keeps its address. Level 37 of pack 005 falls back to level 3 of the same
  // pack, while an address with no such neighbour, or an empty one, falls back to the first level
  // of pack 000.
  const std::pair<std::string, std::string> cases[] = {
      {"Data/Levels/main/packs/0/1", "Data/Levels/main/packs/0/1"},
      {"Data/Levels/campaign/packs/005/1", "Data/Levels/campaign/packs/005/1"},
      {"Data/Levels/campaign/packs/005/37", "Data/Levels/campaign/packs/005/3"},
      {"Data/Levels/main/packs/0/2", "Data/Levels/campaign/packs/000/0"},
      {"", "Data/Levels/campaign/packs/000/0"},
  };
  for (const auto& [address, standIn] : cases) {
    EXPECT_EQ(standInFor(address), standIn) << address;
    Console::TakeErrors();
  }
}

TEST_F(LevelProgress, SourcesThatCannotBePlayedAreRefusedByFileAndLine) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"difficulty": "Normal"})", "main/packs/2.jsonl:1: no levels follow"},
      {"{\"difficulty\": \"Normal\"}\n{\"blocks\": [[0, 0]]}", "main/packs/2.jsonl:2: ribbons"},
      {R"({"difficulty": "Hard", "levels": 0, )" + Scheme(10, 19), "pack 2 has no levels"},
      {R"({"difficulty": "Hard", )" + Scheme(10, 20), "pack 2 has no pool"},
  };
  for (const auto& [text, fault] : cases) {
    Write("main/packs/2", text, {});
    EXPECT_THAT([&] { BuildLevelContent(sources.Path()); }, ThrowsMessage<DataError>(HasSubstr(fault)));
  }
  EXPECT_THAT(Console::TakeErrors(),
              ElementsAre("Cannot find levels for Scheme = [Ribbon = _1, Difficulty = (10,20), Mechanics = None]."));
}

TEST_F(LevelProgress, ChallengesWrapAroundTheirPoolsAndCountPeriodsFromTheStartWeek) {
  Launch();
  const auto database = AssetReference<ChallengeLevelDatabase>(LevelAddresses::kChallenges).Load();
  // The pool has three levels, so index 7 wraps to 7 % 3 = 1, which is the level numbered 61.
  EXPECT_EQ(database->GetLevel(TimedChallengeMode::Daily, ChallengeDifficulty::Expert, 7).Load()->Difficulty(), 61);
  EXPECT_FALSE(database->GetLevel(TimedChallengeMode::Weekly, ChallengeDifficulty::Expert, 7));

  EXPECT_EQ(TimedChallengesManager::GetTimeCount(TimedChallengeMode::Daily), 1520);
  // The 1520 days hold 217 whole weeks, since 217 * 7 = 1519, and the day left over is not
  // counted.
  EXPECT_EQ(TimedChallengesManager::GetTimeCount(TimedChallengeMode::Weekly), 217);
  TimedChallegenesSave today, tomorrow;
  EXPECT_TRUE(today.SetChallengeCompleted(ChallengeDifficulty::Expert));
  EXPECT_FALSE(today.SetChallengeCompleted(ChallengeDifficulty::Expert));
  // Both saves still have a time count of 0, so the completed challenge stays. After tomorrow
  // moves to 1, the merge below drops it as belonging to an earlier period.
  today.Merge(tomorrow);
  EXPECT_EQ(today.ToString(), "TimeCount = 0 Completed =[ Expert,]");
  tomorrow.UpdateTimeCount(1);
  today.Merge(tomorrow);
  EXPECT_FALSE(today.HasData());
}

TEST_F(LevelProgress, TheMenuTakesTheColoursOfTheNextPack) {
  Launch();
  Start<ThemeManager, DifficultyBasedThemeChanger>();
  Play(0);
  // The index already points at the Hard pack, but the colours stay those of the Normal one until
  // the menu is reached.
  EXPECT_EQ(ThemeManager::ColorTheme().Current().name, "Meadow");
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  EXPECT_EQ(ThemeManager::ColorTheme().Current().name, "Autumn");
}

TEST_F(LevelProgress, TheChestFillsFasterForTimeToSpareOnceItIsUnlocked) {
  Launch();
  Start<StarChestManager>();
  StarChestTuning().minRewardValue.SetValue(0.1f);
  StarChestTuning().maxRewardValue.SetValue(0.3f);
  StarChestTuning().rewardTimeCutoff.SetValue(60);
  Unlockables().UpdateItem(StarChestTuning().unlockID, 4);
  EXPECT_EQ(Unlockables().GetLevelForUnlock(StarChestTuning().unlockID), 5);

  // Pack 3 comes before the unlock and adds nothing. At 170 of 200 seconds, 30 are to spare, half
  // the cutoff of 60, which adds 0.1 + 0.5 * 0.2 = 0.2. Running over time still adds the minimum
  // of 0.1, and time beyond the cutoff adds no more than 0.3. The last pack would reach 1.2 and is
  // held at 1.
  const std::tuple<int, float, float> packs[] = {{3, 0, 0},    {4, 170, 0.2f}, {5, 260, 0.3f},
                                                 {6, 0, 0.6f}, {7, 0, 0.9f},   {8, 0, 1}};
  Progress().allowedLevelTime.SetValue(200);
  for (const auto& [pack, seconds, fill] : packs) {
    Progress().currentLevel.SetValue({pack, LevelType::Normal});
    Progress().levelCompletionTime.SetValue(seconds);
    Signal::Get<LevelPackCompletedSignal>().Dispatch({});
    EXPECT_NEAR(StarChestManager::Progress(), fill, 1e-5) << pack;
  }
  int paid = 0;
  Signal::Get<AddStarSignal>().AddListener([&](int stars) { paid += stars; });
  StarChestManager::OpenChest();
  EXPECT_EQ(paid, StarChestManager::ChestValue());
  EXPECT_EQ(StarChestManager::Progress(), 0);
}

TEST_F(LevelProgress, ExperienceLevelsUpOnlyWithinTheCampaign) {
  Launch();
  EXPECT_FALSE(XPManager::AddXP(3));
  EXPECT_TRUE(XPManager::AddXP(3));
  // Index 2 lies past the two packs of the campaign, so these 9 points are refused and the
  // experience stays at 0.
  Progress().packIndex.SetValue(2);
  EXPECT_FALSE(XPManager::AddXP(9));
  EXPECT_EQ(std::pair(XPManager::XP(), XPManager::PlayerLevel()), std::pair(0, 2));
}

}  // namespace

}  // namespace tavrin
