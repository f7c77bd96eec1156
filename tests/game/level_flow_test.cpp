/*
 * Plays level packs through the driver and checks the clock, the path arrows, the hints, the error
 * popups and the events that are reported. The fixture launches the game and sets the pack index.
 * A test then starts a pack or loads a board, moves time on with waits or single frames, and reads
 * popups, texts, progress values and the event journal. Values that shape an attempt, such as
 * level times or the attempt count, are set before the pack starts. The loading cover test needs
 * no pack, and the bucket test runs without the fixture.
 */
#include "core/signals/interface_signals.h"
#include "engine/render/particle_system.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/flow/flow_events.h"
#include "gameplay/flow/level_collectors.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/hints/hint_animator.h"
#include "gameplay/hints/path_hint.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "services/sdk/sdk.h"
#include "state/application/game_state_manager.h"
#include "state/application/quit_level.h"
#include "state/progress/level_pack_manager.h"
#include "support/board_game_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// A pack with hints and a clock, and with no lesson. Its first level has one ribbon.
constexpr int kPack = 5;
const Cells kShortcut{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 5}, {0, 6}};

/// The short ribbon can also take the two cells beside it, and the long one then has to go another way.
constexpr std::string_view kTwoWays = R"({"ribbons": [
    {"color": 1, "start": "Down", "exit": "Up", "points": [[0,0],[0,1],[0,2]]},
    {"color": 2, "start": "Down", "exit": "Up", "points": [[3,0],[2,0],[1,0],[1,1],[2,1],[3,1],[3,2],[2,2],[1,2]]}]})";
// Takes 5 of the board's 12 cells and then steps up to the exit at (0,3). The ribbon's own points
// take 3 and leave 9 to the long one.
const Cells kDetour{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {0, 3}};
// The 7 cells that the detour leaves, then the exit. The ribbon's own points pass through (1,0)
// and (1,1), which are taken now, so it turns from (2,0) to (2,1).
const Cells kWayPastDetour{{3, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}};

class LevelFlowTest : public BoardGameTest {
 protected:
  LevelFlowTest() {
    LaunchPastSplash();
    // The index counts from 0, while events count from 1: this pack is reported as 6.
    Set("packIndex", kPack);
  }

  static const auto& Timer() { return References::LevelTimer(); }
  static void SetState(GameState state) { Signal::Get<GameStateSignal>().Dispatch(state); }

  void StartPack() {
    LevelPackManager::StartLatestLevelPack();
    AwaitClock();
  }

  void AwaitClock() {
    Await("the clock", [] { return Timer().Active(); });
  }

  void LeavePack() {
    // Popups are put away first, so what a test finds showing after the quit came up later.
    Signal::Get<HideAllPopupSignal>().Dispatch();
    QuitLevel::Quit();
    Wait(0.5);
  }

  /// The cells on which a hint plays within that time, in the order in which they first do.
  Cells HintedCells(double seconds) {
    Cells cells;
    // Each frame counts as 1/60 of a second, so 2 seconds give about 120 looks at the board.
    for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
      driver->Frame();
      for (Block* block : References::BlockGrid()) {
        for (HintAnimator* hint : block->MechanicHolder().GetMechanics<HintAnimator>()) {
          const auto marks = hint->GetObject().FindChild("Diamond")->Get<ParticleSystem>().Particles();
          // Marks still fading from an earlier pass do not count: the last one must be in the
          // first 5% of its life. A cell that is hinted again keeps the place of its first
          // appearance.
          const bool fresh = !marks.empty() && marks.back().LifeShare() < 0.05f;
          if (fresh && std::ranges::count(cells, hint->Cell()) == 0) cells.push_back(hint->Cell());
        }
      }
    }
    return cells;
  }

  static int ArrowCount() {
    return static_cast<int>(std::ranges::count_if(References::BlockGrid(), [](Block* block) {
      const PathHint* hint = block->MechanicHolder().GetMechanic<PathHint>();
      return hint && hint->IsActivated();
    }));
  }

  /// Design events by their names, and progression events as "status:level:level".
  static std::map<std::string, nlohmann::ordered_json> Events() {
    std::map<std::string, nlohmann::ordered_json> events;
    for (const auto& entry : Sdk().journal.Entries()) {
      // A status wins over a name, and levels are joined on: "fail" with NormalMode, Puzzle and
      // 6-1 becomes "fail:NormalMode:Puzzle:6-1".
      std::string name = entry.value("status", entry.value("name", ""));
      for (const auto& level : entry.value("levels", std::vector<std::string>())) name += ":" + level;
      // A later entry with the same key replaces the earlier one, so tests see the last report.
      events[name] = entry.value("fields", nlohmann::ordered_json());
    }
    return events;
  }
};

TEST_F(LevelFlowTest, TheClockCountsOnlyPlayAndFailsThePackOnceAfterItsGrace) {
  Progress().levelTimes.SetValue({.defaultLevelTime = {20, 20, 20, 20}});
  int failures = 0;
  Signal::Get<LevelPackFailedSignal>().AddListener(&Timer(), [&] { ++failures; });
  StartPack();
  Wait(4.6);
  // 20 seconds less 4.6 leaves 15.4, shown without the fraction.
  EXPECT_THAT(Texts(), Contains("00:15"));

  SetState(GameState::Paused);
  // Longer than the whole level time, so a clock that ran on through the pause would have failed
  // the pack by the next check.
  Wait(30);
  SetState(GameState::Playing);
  Wait(9);
  Shot("flow_last_seconds");
  Wait(6.6);
  // Play adds up to 4.6 + 9 + 6.6 = 20.2 seconds: the time is over, but the grace still holds.
  // Three more seconds outlast it.
  EXPECT_EQ(failures, 0);
  Wait(3);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(IsShowing(OutOfTime));
  EXPECT_EQ(Get("lastLevelFailed"), true);

  Hide(OutOfTime);
  SetState(GameState::Playing);
  Signal::Get<ExtraTimeSignal>().Dispatch(5);
  Signal::Get<LevelPackRevivedSignal>().Dispatch(LevelPackManager::CurrentLevelPackInfo());
  // With 5 extra seconds the second failure has to fall between 4.5 and 5.5 seconds after the
  // revival.
  Wait(4.5);
  EXPECT_EQ(failures, 1);
  Wait(1);
  EXPECT_EQ(failures, 2);

  Signal::Get<QuitLevelAfterFailSignal>().Dispatch(Progress().currentLevel.GetValue());
  const auto events = Events();
  EXPECT_THAT(events, IsSupersetOf({testing::Key("FailedLevel:Level:6:1"), testing::Key("ExtraTime:6:1"),
                                    testing::Key("fail:NormalMode:Puzzle:6-1")}));
  // The dump is compared as text, so the order of the fields counts too; the ordered JSON type
  // keeps it.
  EXPECT_EQ(events.at("fail:NormalMode:Level:6").dump(),
            R"({"Difficulty":"Normal","Puzzle":1,"HintsUsed":0,"AnyHintUsed":"False"})");
}

TEST_F(LevelFlowTest, AQuitLeavesNothingRunningAndLaterAttemptsGetArrows) {
  StartPack();
  EXPECT_EQ(ArrowCount(), 0);
  LeavePack();

  // Starts the pack without StartPack, which would wait until the clock is active and so miss the
  // time before.
  LevelPackManager::StartLatestLevelPack();
  Wait(1);
  EXPECT_EQ(Timer().ElapsedTime(), 0) << "the clock ran before it was announced";
  EXPECT_EQ(ArrowCount(), 1);
  Solve();
  // Leaves right after the solve, before the completion popup is up. The 3 seconds that follow
  // would reveal one still on its way.
  LeavePack();
  Wait(3);
  EXPECT_FALSE(IsShowing(PuzzleComplete));

  // The number of arrows grows with the attempts: none on the first, one on the second, and five
  // after a stored count of 4.
  Set("attemptCount", 4);
  StartPack();
  Shot("flow_arrows");
  EXPECT_EQ(ArrowCount(), 5);
}

TEST_F(LevelFlowTest, AWonPackStartsEachClockOnceAndIsReported) {
  int restarts = 0;
  FlowEvents().nextLevelTimerStart.AddListener(&Timer(), [&] { ++restarts; });
  StartPack();
  Click("HUD/Hint");
  for (int level = 0; level < 4; ++level) {
    AwaitClock();
    EXPECT_EQ(Progress().currentLevel.GetValue().levelIndex, level);
    // A clock carried over from the level before would already show at least the second waited
    // there.
    EXPECT_LT(Timer().ElapsedTime(), 0.2f);
    Wait(1);
    Solve();
    Click("PuzzleComplete/Continue");
  }
  Wait(3);
  // Four levels give three signals, because the first level's clock starts without this one.
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(Get("packIndex"), kPack + 1);

  const auto events = Events();
  for (const char* name : {"start:NormalMode:Level:6", "start:NormalMode:Puzzle:6-1", "complete:NormalMode:Puzzle:6-4",
                           "HintUsed:6:1", "LevelError:6:2:0", "LevelTimeRemaning:6:4:30Plus"}) {
    EXPECT_TRUE(events.contains(name)) << name;
  }
  const auto& won = events.at("complete:NormalMode:Level:6");
  EXPECT_EQ(won["Retries"], 1);
  EXPECT_EQ(won["HintsUsed"], 1);
}

TEST_F(LevelFlowTest, HintsComeLongestFirstCostOneEachAndBeginAnewAfterARestart) {
  Set("hints", 5);
  Play(kTwoWays);
  Drag({{3, 0}, {3, 1}});
  Click("HUD/Hint");
  // The long ribbon has 9 points and an exit, 10 cells in all; in 2 seconds the hint reaches 8 of
  // them.
  EXPECT_EQ(HintedCells(2).size(), 8);
  Shot("flow_hint");
  // Asking for the hint has taken back the wrong step to (3,1), leaving the ribbon at its start.
  EXPECT_THAT(PathOf(1), ElementsAre(Vector2Int(3, 0)));
  Click("HUD/Hint");
  EXPECT_THAT(HintedCells(2), Contains(Vector2Int(0, 3)));
  Click("HUD/Hint");
  // The third request is free: 5 - 2 = 3.
  EXPECT_EQ(Get("hints"), 3) << "both ribbons have had theirs";

  Click("HUD/Restart");
  Wait(0.3);
  EXPECT_THAT(HintedCells(4), IsEmpty());
  Click("HUD/Hint");
  EXPECT_EQ(Get("hints"), 2);
  EXPECT_EQ(HintedCells(3).front(), Vector2Int(3, 0));
}

TEST_F(LevelFlowTest, HintsFollowThePlayersOwnSolution) {
  Play(kTwoWays);
  Drag(kDetour);
  // A refused attempt must not cost the way that was found.
  Drag({{3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}});
  Click("HUD/Hint");
  // Compares order as well as cells, so the hint must set out from (3,0) and end on the exit.
  EXPECT_EQ(HintedCells(3), kWayPastDetour);

  // So does one that was running before.
  Click("HUD/Restart");
  Wait(0.5);
  Click("HUD/Hint");
  Wait(1);
  // The detour takes cells while a hint is already playing, which must change over without another
  // click.
  Drag(kDetour);
  Wait(2);
  EXPECT_EQ(HintedCells(2.5), kWayPastDetour);
}

TEST_F(LevelFlowTest, EachMistakeExplainsItselfOnceAndThenOnRequest) {
  StartPack();
  Drag(kShortcut);
  EXPECT_TRUE(IsShowing(LevelError_AllBlock_Popup));
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Paused);
  Wait(2);
  Shot("flow_all_blocks");
  Click("LevelError_AllBlock_Popup/Close");
  Wait(0.6);
  Shot("flow_notice");
  // Closing the first explanation leaves the small notice in its place. When the mistake is
  // repeated after the restart, the notice comes at once, without the popup.
  EXPECT_THAT(ActivePopups(), ElementsAre(LevelError_AllBlock_Notice));

  Click("HUD/Restart");
  Wait(0.6);
  EXPECT_THAT(ActivePopups(), IsEmpty());
  Drag(kShortcut);
  EXPECT_THAT(ActivePopups(), ElementsAre(LevelError_AllBlock_Notice));
  Click("LevelError_AllBlock_Notice/Explain");
  Click("LevelError_AllBlock_Popup/Close");

  SetState(GameState::Paused);
  // The popup has been closed already. Hiding it a second time must not resume a game that was
  // paused for another reason.
  Hide(LevelError_AllBlock_Popup);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Paused) << "a closed explanation ended the pause";
  EXPECT_THAT(ActivePopups(), IsEmpty());
  LeavePack();

  Set("packIndex", 1);
  StartPack();
  Drag({{1, 0}, {1, 1}, {1, 2}, {0, 2}, {0, 3}, {0, 4}});
  Wait(2);
  Shot("flow_wrong_path");
  Click("LevelError_WrongPath_Popup/Close");
  Wait(0.5);
  EXPECT_TRUE(IsShowing(LevelError_WrongPath_Notice));
  TapCell({1, 1});
  EXPECT_FALSE(IsShowing(LevelError_WrongPath_Notice));
}

TEST_F(LevelFlowTest, TheLoadingCoverGoesWithATaskThatIsCancelled) {
  const TaskSource<int> source;
  const Task<> covered = ActionLoadingPopup::ShowUntil(source.GetTask());
  Wait(0.5);
  Shot("flow_loading");
  EXPECT_TRUE(IsShowing(ActionLoading));
  source.Cancel();
  // No frame passes between the cancel and this check, so the cover has to go within the cancel
  // itself.
  EXPECT_FALSE(IsShowing(ActionLoading));
  EXPECT_THROW(covered.Result(), OperationCancelled);
}

TEST(LevelTimeStats, TheBucketsMeetAtTheirBounds) {
  // 5 falls in the bucket above it, but 10 and 30 in the ones below: 10 gives "5_10", and 10.01
  // gives "10_15".
  const std::pair<float, const char*> cases[] = {{4.9f, "0_5"},     {5, "5_10"},   {10, "5_10"},
                                                 {10.01f, "10_15"}, {30, "25_30"}, {30.1f, "30Plus"}};
  for (const auto& [seconds, bucket] : cases) EXPECT_EQ(LevelTimeStatsDataCollection::TimeBucket(seconds), bucket);
}

}  // namespace
}  // namespace tavrin
