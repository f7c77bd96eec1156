#include <functional>

#include "core/timing/file_time.h"
#include "menu/store/ad_timer.h"
#include "state/manager_test.h"
#include "state/wallet/hearts_manager.h"
#include "state/wallet/wallet_managers.h"
#include "town/leaderboard/global_leaderboard_manager.h"
#include "town/leaderboard/leaderboard_saved_values.h"

namespace tavrin {
namespace {

constexpr double kYear = 365.0 * 24 * 60 * 60;

// Every wait that the game measures on the wall clock from a moment that it keeps, each tried with every move of the
// clock: none lasts longer than its own period, and in normal time each keeps its own.

class StoredTimes;

/// One kind of wait. `Begin` starts it now; `Done` looks at the clock as the game does and tells whether it is over.
struct TimedThing {
  std::string_view name;
  double period;
  std::function<void(StoredTimes&)> launch;
  std::function<void(StoredTimes&)> begin;
  std::function<bool(StoredTimes&)> done;
  /// Where its moment is kept between runs, if it is, and in what form.
  std::function<LongGameSetting*(StoredTimes&)> stored;
  MomentForm form = MomentForm::FileTime;
};

class StoredTimes : public ManagerTest {
 public:
  void Launch() {
    if (const auto saves = Manager::SaveManager::Instance()) saves->Flush();
    Restart();
    Start<CoinManager, StarsManager, HeartsManager, PowerupManager>();
    SaveFiles files;
    files.progress->Add<LeaderboardCloudDataSavedValue>("player", LeaderboardData());
    files.records->Add<LeaderboardLocalDataSavedValue>("rivals", LeaderboardData());
    Object::Create("Saves").Add<Manager::SaveManager>(files.Take()).Init();
    Wallet().refillTime.SetValue(30);
    Start<GlobalLeaderboardManager>();
  }
  void Pass(double seconds) {
    clock.Advance(seconds);
    Frames(1);
  }
  void Move(double seconds) { clock.Advance(seconds); }
  /// Lets the frames of half a second and more run, in which every clock is looked at.
  void Look() { Frames(36); }
  void Relaunch() { thing->launch(*this); }

  const TimedThing* thing = nullptr;
  LongGameSetting adLastUsed{"adLastUsed", 0};
  IntGameSetting adCooldown{"adCooldown", 30};
  AdTimer* adTimer = nullptr;
  int topScore = 0;
};

int TopScore() {
  GlobalLeaderboardManager::UpdateAIScores();
  return LeaderboardData().GetItemAtIndex(0).Score();
}

const TimedThing kHearts{"HeartRefill",
                         30 * 60,
                         [](StoredTimes& test) { test.Launch(); },
                         [](StoredTimes&) { Signal::Get<UseHeartSignal>().Dispatch(1); },
                         [](StoredTimes& test) {
                           test.Look();
                           EXPECT_LE(HeartsManager::RefillManager().TimeRemaining(), 30 * 60);
                           EXPECT_LE(HeartsManager::RefillManager().GetTimeUntilAllHeartsRefilled().count(), 30 * 60);
                           return HeartsManager::Hearts() == HeartsManager::MAX_HEARTS;
                         },
                         [](StoredTimes&) { return &Wallet().lastHeartChangeUTC; }};

const TimedThing kStoreAd{
    "StoreAdCooldown",
    30 * 60,
    [](StoredTimes& test) {
      test.Launch();
      test.adTimer = &Object::Create("Ad").Add<AdTimer>(AdTimer::Config{.lastUsedValue = &test.adLastUsed,
                                                                        .cooldownTimeValue = &test.adCooldown,
                                                                        .timerObject = &Object::Create("Timer")});
      test.adTimer->Init();
    },
    [](StoredTimes& test) { test.adTimer->Used(); },
    [](StoredTimes& test) {
      test.adTimer->Shown();
      EXPECT_LE(test.adTimer->TimeLeft().count(), 30 * 60);
      return !test.adTimer->IsTimerActive();
    },
    [](StoredTimes& test) { return &test.adLastUsed; },
    MomentForm::UnixSeconds};

/// Steps while the game runs; every step lifts the top score by 10.
const TimedThing kLeaderboardSteps{"LeaderboardStep",
                                   5 * 60,
                                   [](StoredTimes& test) {
                                     test.Launch();
                                     LeaderboardConfig().SetValue({1'000'000, 5, 10, 1, 1, 1});
                                   },
                                   [](StoredTimes& test) { test.topScore = TopScore(); },
                                   [](StoredTimes& test) { return TopScore() > test.topScore; },
                                   nullptr};

/// Steps for the time that the game was closed, taken at a start.
const TimedThing kLeaderboardCatchUp{"LeaderboardCatchUp",
                                     60 * 60,
                                     [](StoredTimes& test) {
                                       test.Launch();
                                       LeaderboardConfig().SetValue({60, 1'000'000, 10, 1, 1, 1});
                                     },
                                     [](StoredTimes& test) { test.topScore = TopScore(); },
                                     [](StoredTimes& test) {
                                       test.Relaunch();
                                       return TopScore() > test.topScore;
                                     },
                                     nullptr};

/// A move of the clock, and the share of the period that is then left.
struct ClockMove {
  std::string_view name;
  double left;
  std::function<void(StoredTimes&, const TimedThing&)> apply;
  bool needsStore = false;
};

void Store(StoredTimes& test, const TimedThing& thing, std::chrono::year year) {
  const WallTime moment = std::chrono::sys_days{year / 1 / 1};
  thing.stored(test)->SetValue(thing.form == MomentForm::FileTime
                                   ? ToFileTime(moment)
                                   : std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

const ClockMove kMoves[] = {
    {"HalfAPeriodPasses", 0.5,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Pass(thing.period / 2);
     }},
    {"ExactlyAPeriodPasses", 0,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Pass(thing.period);
     }},
    {"AYearAheadThenRightAtTheNextStart", 1,
     [](StoredTimes& test, const TimedThing& thing) {
       test.Move(kYear);
       test.Relaunch();
       thing.begin(test);
       test.Move(-kYear);
       test.Relaunch();
     }},
    {"SetBackTwoHoursDuringTheRun", 1,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Pass(60);
       test.Move(-2 * 60 * 60);
     }},
    {"SetBackADayDuringTheRun", 1,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Pass(60);
       test.Move(-24 * 60 * 60);
     }},
    {"SetBackAMinuteDuringTheRun", 1,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Move(-60);
     }},
    {"SetForwardADay", 0,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       test.Move(24 * 60 * 60);
     }},
    {"StoredFarAhead", 1,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       Store(test, thing, std::chrono::year{9000});
       test.Relaunch();
     },
     true},
    {"StoredFarBehind", 0,
     [](StoredTimes& test, const TimedThing& thing) {
       thing.begin(test);
       Store(test, thing, std::chrono::year{1700});
       test.Relaunch();
     },
     true},
};

class EveryWait : public StoredTimes,
                  public testing::WithParamInterface<std::tuple<const TimedThing*, const ClockMove*>> {};

TEST_P(EveryWait, LastsNoLongerThanItsPeriod) {
  const auto [timed, move] = GetParam();
  thing = timed;
  Relaunch();
  move->apply(*this, *thing);
  if (move->left == 0) {
    EXPECT_TRUE(thing->done(*this));
    return;
  }
  EXPECT_FALSE(thing->done(*this));
  Pass(move->left * thing->period - 3);
  EXPECT_FALSE(thing->done(*this)) << "over too soon";
  Pass(6);
  EXPECT_TRUE(thing->done(*this)) << "longer than its period";
}

/// Every timed thing with every clock move, but for a stored moment written over in one that keeps it in memory only.
std::vector<std::tuple<const TimedThing*, const ClockMove*>> Rows() {
  std::vector<std::tuple<const TimedThing*, const ClockMove*>> rows;
  for (const TimedThing* thing : {&kHearts, &kStoreAd, &kLeaderboardSteps, &kLeaderboardCatchUp}) {
    for (const ClockMove& move : kMoves) {
      if (!move.needsStore || thing->stored) rows.emplace_back(thing, &move);
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryWait, testing::ValuesIn(Rows()), [](const auto& info) {
  return std::string(std::get<0>(info.param)->name) + "_" + std::string(std::get<1>(info.param)->name);
});

}  // namespace
}  // namespace tavrin
