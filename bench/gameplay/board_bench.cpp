#include <benchmark/benchmark.h>

#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "support/allocations.h"
#include "support/gameplay_scene.h"

namespace tavrin {
namespace {

/// The gameplay scene, and a 5x7 level of four ribbons with passengers and walls.
struct LargestBoard {
  LargestBoard() {
    OpenGameplayScene();

    // Each ribbon runs along one row and back along the next; the last has only one.
    for (int y = 0; y < 7; y += 2) {
      const auto color = RibbonColor(y / 2 + 1);
      RibbonSaveClass ribbon{{}, color, Direction::Left, y < 6 ? Direction::Left : Direction::Right};
      for (int x = 0; x < 5; ++x) ribbon.points.push_back({x, y});
      for (int x = 4; x >= 0 && y < 6; --x) ribbon.points.push_back({x, y + 1});
      for (const Vector2Int& point : ribbon.points) level->blocks.push_back({point});
      level->coloredDots.push_back({{1, y}, color});
      level->coloredDots.push_back({{3, y}, color});
      level->walls.push_back({{2, y}, DirectionFlag::Up});
      level->ribbons.push_back(ribbon);
    }
    Start();
  }

  void Start() const { InGameReferenceManager::InGameManager().StartFreePlay(level); }

  Run run{{}};
  std::shared_ptr<Level> level = std::make_shared<Level>();
};

/// Clearing one board and building the next from the pools. It has to stay under 5 ms.
void WarmLevelStart(benchmark::State& state) {
  LargestBoard board;
  for (auto _ : state) {
    board.Start();
    state.PauseTiming();
    board.run.Frame(1.0 / 60);
    state.ResumeTiming();
  }
}
BENCHMARK(WarmLevelStart)->Unit(benchmark::kMillisecond);

/// A frame of a board that nobody has touched, with every dot and passenger still on it.
void UntouchedBoardFrame(benchmark::State& state) {
  LargestBoard board;
  for (int i = 0; i < 600; ++i) board.run.Frame(1.0 / 60);
  const AllocationCounter allocations(state);
  for (auto _ : state) board.run.Frame(1.0 / 60);
}
BENCHMARK(UntouchedBoardFrame)->Unit(benchmark::kMicrosecond);

/// A whole frame, but for its drawing, in which a long ribbon takes a step on or back.
void FrameWithAStep(benchmark::State& state) {
  LargestBoard board;
  IRibbonSave& record = board.level->ribbons.front();
  Ribbon& ribbon = RibbonOf(record);
  for (const Vector2Int& point : record.points) ribbon.Move(Vector2(point));
  const auto frame = [&] {
    ribbon.Move({1 - ribbon.Head().x, 1});
    board.run.Frame(1.0 / 60);
  };
  for (int warmUp = 0; warmUp < 600; ++warmUp) frame();
  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
}
BENCHMARK(FrameWithAStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
