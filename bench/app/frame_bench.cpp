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
#include "town/scene/game_world_references.h"
#include "town/scene/world_scroller.h"

namespace tavrin {
namespace {

/// The whole game past its splash screen, for a player who has left the lessons behind.
struct Game {
  Game() {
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
  Driver driver{{.launch = {.dataFolder = data.Path()}, .now = SystemWallClock().Now()}};
};

void FrameOnTheBusiestBoard(benchmark::State& state) {
  Game game;
  const auto level = std::make_shared<Level>(BusiestBoard());
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  InGameReferenceManager::InGameManager().StartFreePlay(level);
  game.driver.Wait(1);
  for (IRibbonSave& record : level->Tavrin()) {
    for (const Vector2Int& point : record.Points()) RibbonOf(record).Move(Vector2(point));
    RibbonOf(record).Move(Vector2(record.ExitCell()));
  }
  game.MeasureFrames(state);
}
BENCHMARK(FrameOnTheBusiestBoard)->Unit(benchmark::kMillisecond)->Iterations(2000);

/// With all its buildings and their traffic, in the middle. It has to stay under 1 ms and 30 draw calls.
void FrameInTheFinishedTown(benchmark::State& state) {
  Game game;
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
  game.MeasureFrames(state);
}
BENCHMARK(FrameInTheFinishedTown)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
}  // namespace tavrin
