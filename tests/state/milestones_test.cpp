/*
 * Follows a milestone from the settings it watches to the status kept in the saves. A checker
 * listens to its settings from Init until ResetObject and measures them against a target. The
 * milestone turns the checker's completion into a status that moves from Unfinished to Finished to
 * Claimed, and a saved value merges that status with a loaded one. Listeners are added before Init
 * here, which shows that a goal already met at that point raises no event.
 */
#include "state/manager_test.h"
#include "state/milestones/milestone_catalogue.h"
#include "state/milestones/milestone_saved_value.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

using enum MilestoneStatus;

TEST(MilestoneCheckers, MeasureAgainstTheTargetAndPrintTheirProgress) {
  IntGameSetting a(4), b(-2), c(5);
  FloatGameSetting f(2.5f), g(-1), h(0.5f);
  IntGreaterEqualMilestoneCheck single(a, 10);
  IntSumGreaterEqualMilestoneCheck sum({&a, &b, &c}, 10);
  FloatGreaterEqualMilestoneCheck floating(f, 5);
  FloatSumGreaterEqualMilestoneCheck floatSum({&f, &g, &h}, 2);
  IntGreaterEqualMilestoneCheck noTarget(a, 0);

  // A negative part counts as 0 in a sum: 4, -2 and 5 make 9, and 2.5, -1 and 0.5 make 3. Progress
  // stops at 1 while the text still shows the full 3 / 2, and a target of 0 gives a progress of 0
  // instead of a division by zero.
  const struct {
    const BaseMilestoneChecker& checker;
    float progress;
    std::string text;
  } cases[] = {{single, 0.4f, "4/10"},
               {sum, 0.9f, "9 / 10"},
               {floating, 0.5f, "2.5/5"},
               {floatSum, 1, "3 / 2"},
               {noTarget, 0, "4/0"}};
  for (const auto& [checker, progress, text] : cases) {
    EXPECT_FLOAT_EQ(checker.Progress(), progress) << text;
    EXPECT_EQ(checker.ProgressString(), text);
  }
  a.SetValue(12);
  EXPECT_EQ(single.Progress(), 1);
  EXPECT_EQ(single.ProgressString(), "12/10");
}

TEST(MilestoneCheckers, StayCompletedAndStopListeningAfterAReset) {
  IntGameSetting a(3), b(0);
  IntSumGreaterEqualMilestoneCheck checker({&a, &b}, 5);
  int completed = 0, updated = 0;
  checker.OnCompleted.AddListener([&] { ++completed; });
  checker.OnUpdated.AddListener([&] { ++updated; });
  checker.Init();
  EXPECT_FALSE(checker.IsCompleted());

  // The sum becomes 3 + 4 = 7 and passes the target of 5. The next change brings it down to 4,
  // which is an update but does not take the completion back.
  b.SetValue(4);
  a.SetValue(0);
  EXPECT_TRUE(checker.IsCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(updated, 2);

  checker.ResetObject();
  a.SetValue(9);
  b.SetValue(9);
  EXPECT_EQ(updated, 2);
}

struct MilestoneTest : ManagerTest {
  // The count is declared before the milestone because the milestone's checker is built with a
  // reference to it, and members are constructed in the order of their declaration.
  IntGameSetting count{2};
  CoinRewardMilestone milestone{
      {"Count", "Title", "Subtitle"}, std::make_unique<IntGreaterEqualMilestoneCheck>(count, 4), CoinReward(30)};
  int statusChanges = 0, progressChanges = 0;

  MilestoneTest() {
    milestone.OnStatusChanged().AddListener([this] { ++statusChanges; });
    milestone.OnProgressChanged.AddListener([this] { ++progressChanges; });
  }
};

TEST_F(MilestoneTest, IsFinishedOnceByItsCheckerAndClaimedOnlyWhenFinished) {
  milestone.Init();
  // Claiming is ignored while the status is Unfinished.
  milestone.SetClaimed();
  EXPECT_EQ(milestone.Status(), Unfinished);
  EXPECT_FLOAT_EQ(milestone.Progress(), 0.5f);

  count.SetValue(4);
  EXPECT_EQ(milestone.Status(), Finished);
  EXPECT_EQ(statusChanges, 1);
  // A finished milestone stays finished and its progress stays at 1 when the count falls, yet the
  // change is still announced as progress.
  count.SetValue(1);
  EXPECT_EQ(milestone.Status(), Finished);
  EXPECT_EQ(milestone.Progress(), 1);
  EXPECT_EQ(progressChanges, 2);

  milestone.SetClaimed();
  // The second claim changes nothing and sends no event, which leaves two status changes in all.
  milestone.SetClaimed();
  EXPECT_EQ(milestone.Status(), Claimed);
  EXPECT_EQ(statusChanges, 2);

  milestone.ResetObject();
  count.SetValue(8);
  EXPECT_EQ(progressChanges, 2);
}

TEST_F(MilestoneTest, AMilestoneReachedBeforeItsInitStartsFinishedWithoutAnEvent) {
  count.SetValue(7);
  milestone.Init();
  EXPECT_EQ(milestone.Status(), Finished);
  EXPECT_EQ(statusChanges, 0);
}

TEST_F(MilestoneTest, ASavedStatusMergesByItsMethod) {
  const struct {
    MilestoneStatus live, loaded;
    InternalMergeMethod method;
    MilestoneStatus result;
    // An internal merge keeps the status that is further along, Remote takes the loaded one even
    // when that is a step back, and Local ignores it. An event is expected just where the live
    // status changes.
    int events;
  } cases[] = {
      {Finished, Claimed, InternalMergeMethod::MergeInternally, Claimed, 1},
      {Finished, Unfinished, InternalMergeMethod::MergeInternally, Finished, 0},
      {Claimed, Unfinished, InternalMergeMethod::Remote, Unfinished, 1},
      {Finished, Claimed, InternalMergeMethod::Local, Finished, 0},
  };
  for (const auto& [live, loaded, method, result, events] : cases) {
    MilestoneSavedValue saved("milestone", milestone, method);
    // The live status is set without an event, so that the count taken below belongs to the merges
    // alone.
    milestone.SetStatusSilently(live);
    statusChanges = 0;
    saved.Merge(StoredValue::Of(loaded));
    // The plain number 3 must leave both the status and the event count as the first merge left
    // them.
    saved.Merge(StoredValue::Of(3));
    EXPECT_EQ(milestone.Status(), result) << static_cast<int>(method);
    EXPECT_EQ(statusChanges, events) << static_cast<int>(method);
  }
  MilestoneSavedValue unknown("milestone", milestone, InternalMergeMethod{7});
  EXPECT_THROW(unknown.Merge(StoredValue::Of(Claimed)), std::logic_error);
}

TEST_F(MilestoneTest, TheGamesMilestonesKeepTheirStatusInTheSaves) {
  Relaunch();
  ASSERT_FALSE(Milestones().Milestones().empty());
  BaseMilestone& first = *Milestones().Milestones().front();
  Progress().packIndex.SetValue(100);
  first.Init();
  EXPECT_EQ(first.Status(), Finished);
  first.SetClaimed();
  // Letting go of the settings does not undo the claim, which is still there for the relaunch to
  // write.
  first.ResetObject();

  Relaunch(2);
  // No milestone is initialised in this second run, so the Claimed status can come from nowhere
  // but the saves.
  EXPECT_EQ(Milestones().Milestones().front()->Status(), Claimed);
  EXPECT_EQ(Milestones().Milestones()[1]->Status(), Unfinished);
}

TEST_F(MilestoneTest, TheCatalogueRefusesWhatItCannotCount) {
  const auto read = [](std::string_view text) { MilestoneCatalogue(JsonField::Parse(text, "milestones")); };
  // Both texts are complete apart from their watches: the first names something that cannot be
  // watched, the second names nothing.
  EXPECT_THROW(read(R"([{"name": "A", "title": "T", "subtitle": "S", "watches": ["coins"], "target": 3, "coins": 1}])"),
               DataError);
  EXPECT_THROW(read(R"([{"name": "A", "title": "T", "subtitle": "S", "watches": [], "target": 3, "coins": 1}])"),
               DataError);
}

}  // namespace
}  // namespace tavrin
