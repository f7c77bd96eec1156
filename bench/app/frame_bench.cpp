#include <benchmark/benchmark.h>

#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "drive/commands.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "platform/files/folders.h"
#include "state/progress/progress_settings.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"
#include "support/allocations.h"
#include "support/busiest_board.h"
#include "support/cpu_time.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_scroller.h"

namespace tavrin {
namespace {

/// The whole game past its splash screen, for a player who has left the lessons behind.
struct Game {
  explicit Game(WallTime now = SystemWallClock().Now()) : driver{{.launch = {.dataFolder = data.Path()}, .now = now}} {
    driver.Wait(5);
    Progress().packIndex.SetValue(8);
    Execute(driver, "click Canvas/Tap");
    driver.Wait(3);
  }

  /// All that a frame costs before the GPU.
  void MeasureFrames(benchmark::State& state) {
    FrameBuilder builder;
    const auto frame = [&] {
      driver.Frame();
      benchmark::DoNotOptimize(builder.Build());
    };
    // Long enough for every list and pool to have reached its size.
    for (int i = 0; i < 30 * 60; ++i) frame();

    int mostDrawCalls = 0;
    {
      const AllocationCounter allocations(state);
      for (auto _ : state) {
        frame();
        mostDrawCalls = std::max(mostDrawCalls, builder.DrawCallCount());
      }
    }
    state.counters["draw_calls"] = mostDrawCalls;
  }

  TemporaryFolder data;
  Driver driver;
};

/// The busiest board, with every ribbon drawn to its exit, so that all its trains ride.
void PlayTheBusiestBoard(Game& game) {
  const auto level = std::make_shared<Level>(BusiestBoard());
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  InGameReferenceManager::InGameManager().StartFreePlay(level);
  game.driver.Wait(1);
  for (IRibbonSave& record : level->Tavrin()) {
    for (const Vector2Int& point : record.Points()) RibbonOf(record).Move(Vector2(point));
    RibbonOf(record).Move(Vector2(record.ExitCell()));
  }
}

void FrameOnTheBusiestBoard(benchmark::State& state) {
  Game game;
  PlayTheBusiestBoard(game);
  game.MeasureFrames(state);
}
BENCHMARK(FrameOnTheBusiestBoard)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// Every goal of the town done, its popups closed, scrolled to the middle and left until its traffic has filled its
/// pools.
void FinishTown(Game& game) {
  Signal::Get<HideAllPopupSignal>().Dispatch();
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  for (const Goal* goal : CurrentArea().Goals().All()) {
    Wallet().stars.SetValue(goal->Cost());
    GameAreaGoalsManager::CompleteGoal(*goal);
    game.driver.Wait(9);
    Signal::Get<HideAllPopupSignal>().Dispatch();
    game.driver.Wait(3);
  }
  Signal::Get<HideAllPopupSignal>().Dispatch();
  GameWorldReferences::WorldScroller().MoveScroll(13);
  // Until every kind of traveller has filled its pool.
  game.driver.Wait(1200);
}

/// With all its buildings and their traffic, in the middle. It has to stay under 1 ms and 30 draw calls.
void FrameInTheFinishedTown(benchmark::State& state) {
  Game game;
  FinishTown(game);
  game.MeasureFrames(state);
}
BENCHMARK(FrameInTheFinishedTown)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// The same frames drawn in memory as the window draws them, each over the last: the game's work with all the stages
/// of its drawing and the draw calls they make. From a set moment and on its virtual clock each run does the same
/// work, so that counting its instructions compares two builds whatever the machine's load.
/// Apart from the town's making, which takes far longer, for a profiler to count: `DrawFrames`.
[[gnu::noinline]] void DrawFrames(Driver& driver, int count) {
  for (int i = 0; i < count; ++i) {
    driver.Frame();
    driver.Draw();
  }
}

/// Draws frames until the still picture has settled, then those of the benchmark, and gives the pixels that each part
/// of a frame's drawing blended or copied, on average, as counters.
void MeasureDrawnFrames(benchmark::State& state, Driver& driver) {
  // Not through `DrawFrames`, which a profiler counts.
  for (int i = 0; i < 120; ++i) {
    driver.Frame();
    driver.Draw();
  }
  Display::DrawnPixels sum;
  for (auto _ : state) {
    DrawFrames(driver, 1);
    const Display::DrawnPixels frame = driver.LastDrawnPixels();
    sum.still += frame.still;
    sum.stillUnderChanges += frame.stillUnderChanges;
    sum.copied += frame.copied;
    sum.window += frame.window;
  }
  const auto mean = [&](long long pixels) {
    return static_cast<double>(pixels) /
           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  };
  state.counters["still_px"] = mean(sum.still);
  state.counters["still_under_changes_px"] = mean(sum.stillUnderChanges);
  state.counters["copied_px"] = mean(sum.copied);
  state.counters["window_px"] = mean(sum.window);
}

/// What the town shows depends on the day and the hour.
constexpr WallTime kDrawnFrameTime(std::chrono::seconds(1767000000));

void DrawnFrameInTheFinishedTown(benchmark::State& state) {
  Game game(kDrawnFrameTime);
  FinishTown(game);
  MeasureDrawnFrames(state, game.driver);
}
BENCHMARK(DrawnFrameInTheFinishedTown)->Unit(benchmark::kMillisecond)->Iterations(240);

void DrawnFrameOnTheBusiestBoard(benchmark::State& state) {
  Game game(kDrawnFrameTime);
  PlayTheBusiestBoard(game);
  MeasureDrawnFrames(state, game.driver);
}
BENCHMARK(DrawnFrameOnTheBusiestBoard)->Unit(benchmark::kMillisecond)->Iterations(240);

/// Keeps the slowest frame that passes through it, in CPU before the GPU, as a player's taps would run them.
class FrameTimer final {
 public:
  explicit FrameTimer(Driver& driver) : driver(driver) {}

  void Wait(double seconds) {
    for (auto left = std::llround(seconds / Driver::kFrameSeconds); left > 0; --left) Time([this] { driver.Frame(); });
  }

  /// Waits until the button can be pressed, and clicks it.
  void Click(const std::string& name) {
    for (int frame = 0; frame < 600; ++frame) {
      const auto buttons = driver.Buttons();
      const auto found = std::ranges::find(buttons, name, &Driver::ButtonPlace::name);
      if (found != buttons.end()) {
        Time([&] { driver.Press(Vector2(found->point)); });
        Time([&] { driver.Release(); });
        return;
      }
      Time([this] { driver.Frame(); });
    }
    throw std::runtime_error(name + " never showed");
  }

  /// Since the last call.
  double TakeSlowest() { return std::exchange(slowest, 0); }

 private:
  template <class Step>
  void Time(const Step& step) {
    const double start = ThreadCpuMs();
    step();
    benchmark::DoNotOptimize(builder.Build());
    slowest = std::max(slowest, ThreadCpuMs() - start);
  }

  Driver& driver;
  FrameBuilder builder;
  double slowest = 0;
};

/// The slowest frames at the moments that the player would see a stall: the run's first popup, the start of a level
/// from the town, and the frames after a change to a saved value. Each is the worst of a few fresh games.
void SlowestFrames(benchmark::State& state) {
  double popup = 0;
  double levelStart = 0;
  double save = 0;
  for (auto _ : state) {
    Game game;
    Signal::Get<HideAllPopupSignal>().Dispatch();
    game.driver.Wait(3);
    FrameTimer timer(game.driver);
    timer.Click("GameWorld/Play");
    timer.Wait(1);
    popup = std::max(popup, timer.TakeSlowest());
    timer.Click("StartLevelPack/Play");
    timer.Wait(3);
    levelStart = std::max(levelStart, timer.TakeSlowest());
    // Whatever the start of the level changed has been written by now.
    game.driver.Wait(3);
    Wallet().coins.SetValue(Wallet().coins.GetValue() + 1);
    timer.Wait(2);
    save = std::max(save, timer.TakeSlowest());
  }
  state.counters["first_popup_ms"] = popup;
  state.counters["level_start_ms"] = levelStart;
  state.counters["save_ms"] = save;
}
BENCHMARK(SlowestFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tavrin
