/*
 * Checks how rivals gain points over time, using a clock that the tests move by hand so that each
 * score can be foretold exactly. Every launch flushes the saves, moves the clock, restarts the
 * managers and sets the same tuning, which lets one test span several sessions. Rivals' scores are
 * read through a helper that updates them first.
 */
#include "state/manager_test.h"
#include "state/wallet/wallet_managers.h"
#include "town/leaderboard/global_leaderboard_manager.h"
#include "town/leaderboard/leaderboard_saved_values.h"

namespace tavrin {
namespace {

class LeaderboardTest : public ManagerTest {
 protected:
  LeaderboardTest() { Launch(); }

  /// Every step gives the top hundred 10 and the rest 1.
  void Launch(double minutesLater = 0) {
    // Flushing comes before the clock moves, so the added minutes count as time away. The
    // constructor's launch may find no save manager yet, hence the check.
    if (const auto saves = Manager::SaveManager::Instance()) saves->Flush();
    clock.Advance(minutesLater * 60);
    Restart();
    Start<StarsManager>();
    SaveFiles files;
    files.progress->Add<LeaderboardCloudDataSavedValue>("player", LeaderboardData());
    files.records->Add<LeaderboardLocalDataSavedValue>("rivals", LeaderboardData());
    Object::Create("Saves").Add<Manager::SaveManager>(files.Take()).Init();
    Start<GlobalLeaderboardManager>();
    LeaderboardConfig().SetValue({60, 5, 10, 1, 1, 1});
  }

  static PlayerLeaderboardItem& Player() { return LeaderboardData().PlayerData(); }
  /// After an update.
  static int ScoreAt(int index) {
    GlobalLeaderboardManager::UpdateAIScores();
    return LeaderboardData().GetItemAtIndex(index).Score();
  }
};

TEST_F(LeaderboardTest, StarsLiftThePlayerAboveAllWithTheSameScore) {
  EXPECT_EQ(ScoreAt(0), 95);
  EXPECT_EQ(ScoreAt(989), 5);
  EXPECT_EQ(LeaderboardData().Count(), 1001);
  EXPECT_EQ(Player().Rank(), 991);

  std::set<std::string> names;
  for (const AILeadboardItem& rival : LeaderboardData().GetValue().AIData()) names.insert(rival.Name());
  EXPECT_EQ(names.size(), 990);
  for (const int outside : {-1, 1'000'000}) EXPECT_NE(AILeadboardItem(outside, 0).Name(), "");

  // 95 only ties with the best rival, so coming first shows that a tie goes to the player.
  Wallet().stars.SetValue(95);
  GlobalLeaderboardManager::AddStarIsPresent();
  EXPECT_EQ(StarsManager::Stars(), 0);
  GlobalLeaderboardManager::UpdateAIScores();
  EXPECT_EQ(&LeaderboardData().GetItemAtIndex(0), &Player());
}

TEST_F(LeaderboardTest, RivalsTakeAStepForEachWholeInterval) {
  ScoreAt(0);
  clock.Advance(12 * 60);
  // Twelve minutes hold two steps of five, 95 + 2 * 10, and leave two over; with the four that
  // follow they make six, enough for one more step.
  EXPECT_EQ(ScoreAt(0), 115);
  EXPECT_EQ(ScoreAt(989), 7);
  EXPECT_EQ(ScoreAt(990), 0) << "the player and the lowest ten stay";
  clock.Advance(4 * 60);
  EXPECT_EQ(ScoreAt(0), 125) << "two minutes were carried over";

  Launch(170);
  EXPECT_EQ(ScoreAt(0), 155);
}

TEST_F(LeaderboardTest, NoIntervalOrClockStallsTheGame) {
  ScoreAt(0);
  for (const int interval : {0, -5}) {
    Launch(600);
    // This replaces the tuning before the first update, so the 600 minutes away meet the unusable
    // interval too.
    LeaderboardConfig().SetValue({interval, interval, 10, 1, 1, 1});
    ScoreAt(0);
    clock.Advance(3600);
    EXPECT_EQ(ScoreAt(0), 95);
  }
  Launch(-6000);
  EXPECT_EQ(ScoreAt(0), 95);
  Launch(100 * 365 * 24 * 60);
  // A century away is worth exactly 100 steps of 10, while the clock set back above gave none.
  EXPECT_EQ(ScoreAt(0), 95 + 100 * 10);
}

TEST_F(LeaderboardTest, ANameWithoutAScoreSurvivesRestarts) {
  Player().SetName("Ada");
  Launch();
  EXPECT_EQ(Player().Name(), "Ada");
  Signal::Get<AddLeaderboardScore>().Dispatch(3);
  Launch();
  EXPECT_EQ(Player().Score(), 3);

  // An equal score from the cloud leaves the local name alone; a higher one replaces it.
  LeaderboardData().GetValue().MergeCloudData(0, {"Tie", 3});
  EXPECT_EQ(Player().Name(), "Ada");
  LeaderboardData().GetValue().MergeCloudData(0, {"Higher", 4});
  EXPECT_EQ(Player().Name(), "Higher");
  EXPECT_GT(LeaderboardData().LastUpdateUTC(), 0);
}

}  // namespace
}  // namespace tavrin
