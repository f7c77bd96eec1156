/*
 * Plays through the town's goals with stars from the wallet, and checks how its progress is
 * announced, saved, merged and loaded. Completing a goal and completing its area are separate
 * steps: the second moves the town on, and the manager also catches up on it when it starts. The
 * area data is checked when the database is built, so bad data fails there and not in play.
 */
#include "manager_test.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_managers.h"

namespace tavrin {
namespace {

using nlohmann::json;
using Goals = GameAreaGoalsManager;
using Town = ManagerTest;

// The first area costs 2 + 3 = 5 stars in all. Goal1 is in both areas, which is allowed, since
// goal ids have to differ only within one area.
const json kTwoAreas = json::parse(R"({"areas": [
  {"id": "Area1", "title": "", "groups": [[{"id": "Goal1", "cost": 2, "icon": ""}], [{"id": "Goal2", "cost": 3, "icon": ""}]]},
  {"id": "Area2", "title": "", "groups": [[{"id": "Goal1", "cost": 4, "icon": ""}]]}]})");

TEST_F(Town, AGoalIsPaidOnceAndTheNextAreaStartsEmpty) {
  const auto areas = tavrin::Run::Provide<GameAreasDatabase>(JsonField(kTwoAreas, "town")).GameAreas();
  Start<StarsManager, Goals>();
  Wallet().stars.SetValue(5);
  std::string heard;
  Signal::Get<UseStarSignal>().AddListener([&] { heard += "pay "; });
  Signal::Get<UseStarAnalyticsSignal>().AddListener([&](const ResourceEventData& data) { heard += data.item + " "; });
  Signal::Get<GameAreaProgressChangedSignal>().AddListener([&] { heard += "progress "; });
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener([&] { heard += "goal "; });
  Signal::Get<GameAreaCompletedSignal>().AddListener([&](const AreaData& area) { heard += ToString(area.id); });

  const auto goals = areas[0].goals.All();
  EXPECT_TRUE(Goals::CompleteGoal(*goals[0]));
  EXPECT_FALSE(Goals::CompleteGoal(*goals[0]));
  Goals::MarkCurrentAreaCompleted();
  // The order of the words is the order of the signals, and one "pay" shows that the second
  // attempt cost nothing. Marking the area while a goal was still open added no word either.
  EXPECT_EQ(std::exchange(heard, ""), "pay Building progress goal ");
  EXPECT_EQ(GetIncompleteGoalGroup(areas[0]), &areas[0].goals.groups[1]);
  EXPECT_EQ(GetGoalsCompletedPercent(areas[0]), 0.5f);
  EXPECT_EQ(GetGoalsCompletedCount(areas[1]), 0);
  // 5 - 2 leaves 3 stars, exactly the price of the second goal, so having just enough counts as
  // enough.
  EXPECT_TRUE(HasEnoughCurrency(*goals[1]));

  Goals::CompleteGoal(*goals[1]);
  Goals::MarkCurrentAreaCompleted();
  EXPECT_THAT(heard, testing::EndsWith("goal progress Area1"));
  EXPECT_EQ(GetAreaNumber(CurrentArea()), 2);
  // Goal1 is the second area's one goal. Had the first area's finished goals been carried over,
  // this area would already count as complete.
  EXPECT_FALSE(AllGoalsCompleted(areas[1]));
  EXPECT_EQ(GetIncompleteGoalGroup(areas[0]), nullptr);
}

TEST_F(Town, AnAreaThatWasFinishedJustBeforeClosingIsCompletedAndWritten) {
  Relaunch();
  Start<Goals>();
  for (const Goal* goal : CurrentArea().goals.All()) {
    EXPECT_TRUE(goal->Icon());
    Goals::CompleteGoal(*goal);
  }
  Relaunch();
  // Read before the manager starts, the save still has the area open, though its goals are done.
  // Starting the manager completes it, and the next relaunch shows that this was written.
  EXPECT_FALSE(Goals::GetSave().IsAreaCompleted(AreaID::Area1));
  Start<Goals>();
  Relaunch();
  EXPECT_TRUE(Goals::GetSave().IsAreaCompleted(AreaID::Area1));
}

TEST_F(Town, AMergeKeepsTheGoalsOfWhoeverIsFurther) {
  const auto save = [](int areas, std::vector<int> goals) {
    GameAreaSave record;
    for (int area = 0; area < areas; ++area) record.AreaCompleted(AreaID(area));
    for (const int goal : goals) record.GoalCompleted(GoalID(goal));
    return record;
  };
  // Each row is the live save, the loaded one and the result. With equal areas the goals are
  // joined, so {1, 2} and {2, 3} give {1, 2, 3}. Otherwise the save with more areas wins and the
  // other's goals are dropped, even when it had more of them, as in the last row.
  const std::array<GameAreaSave, 3> cases[] = {
      {save(0, {1, 2}), save(0, {2, 3}), save(0, {1, 2, 3})},
      {save(1, {1}), save(1, {2}), save(1, {1, 2})},
      {save(1, {1}), save(0, {2}), save(1, {1})},
      {save(2, {1}), save(1, {2}), save(2, {1})},
      {save(1, {0, 1, 2}), save(2, {4}), save(2, {4})},
  };
  for (auto [live, loaded, expected] : cases) {
    live.Merge(loaded);
    EXPECT_EQ(tree::Write(live), tree::Write(expected));
  }
}

TEST_F(Town, ATownThatCannotBeBuiltIsRefused) {
  const std::pair<const char*, json> cases[] = {{"/areas", json::array()},
                                                {"/areas/1/id", "Area1"},
                                                {"/areas/0/groups/1", json::array()},
                                                {"/areas/0/groups/1/0/id", "Goal1"},
                                                {"/areas/0/groups/0/0/cost", 0}};
  // Every case changes one place in data that the first test builds without an error, so the
  // refusal comes from that change.
  for (const auto& [where, value] : cases) {
    json broken = kTwoAreas;
    broken[json::json_pointer(where)] = value;
    EXPECT_THROW(GameAreasDatabase(JsonField(broken, "town")), DataError) << where;
  }
}

}  // namespace

}  // namespace tavrin
