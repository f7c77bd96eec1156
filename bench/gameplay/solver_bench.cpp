#include <benchmark/benchmark.h>

#include <chrono>

#include "gameplay/solver/path_finder.h"
#include "state/levels/level_sources.h"
#include "support/random_boards.h"

namespace tavrin {
namespace {

struct Position {
  Level level;
  std::vector<Vector2Int> route;
  RibbonColor color = RibbonColor::Ribbon1;
};

constexpr std::size_t kOpenPositions = 30000;
/// The unpruned search is timed on every this many of them, and the pruned one compared with it there.
constexpr std::size_t kUnprunedEvery = 50;

std::vector<Orientation> SwivelsOf(const Level& level) {
  std::vector<Orientation> swivels;
  for (const auto& swivel : level.swivelWalls) swivels.push_back(swivel.Rotation());
  return swivels;
}

/// Open 5 x 7 boards with four ribbons and every mechanic, on which one ribbon has gone to an exit: by a random walk,
/// or, in every other position, by a short one, which leaves the search the most room.
std::vector<Position> OpenPositions() {
  RandomBoards boards(1);
  std::vector<Position> positions;
  while (positions.size() < kOpenPositions) {
    Level level = boards.Open({5, 7}, 4);
    boards.AddMechanics(level, {5, 7});
    const RibbonSaveClass& judged = level.ribbons[positions.size() % 4];
    const auto route = boards.Route(level, judged);
    if (route && (positions.size() % 2 == 0 || route->size() <= 8)) {
      const RibbonColor color = judged.color;
      positions.push_back({std::move(level), *route, color});
    }
  }
  return positions;
}

/// Times one search a position, over all the positions of an iteration, and keeps each position's fastest run.
class SearchClock final {
 public:
  explicit SearchClock(std::size_t positions) : fastest(positions, 1e9) {}

  /// Runs `search` on the position at `index`, and adds its time to the iteration's.
  auto Time(std::size_t index, const auto& search) {
    const auto start = std::chrono::steady_clock::now();
    auto result = search();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fastest[index] = std::min(fastest[index], seconds);
    total += seconds;
    return result;
  }

  /// Ends an iteration: its time is that of all its searches together.
  void EndIteration(benchmark::State& state) {
    state.SetIterationTime(total);
    total = 0;
  }

  double WorstMs() const { return std::ranges::max(fastest) * 1000; }
  /// The fastest run of the position that only one in a hundred is slower than.
  double PercentileMs(double percent) const {
    std::vector<double> sorted = fastest;
    const auto rank = static_cast<std::ptrdiff_t>(static_cast<double>(sorted.size() - 1) * percent / 100);
    std::ranges::nth_element(sorted, sorted.begin() + rank);
    return sorted[static_cast<std::size_t>(rank)] * 1000;
  }
  /// The fastest runs of every `step`th position together.
  double SampleMs(std::size_t step) const {
    double sum = 0;
    for (std::size_t i = 0; i < fastest.size(); i += step) sum += fastest[i];
    return sum * 1000;
  }

 private:
  std::vector<double> fastest;
  double total = 0;
};

/// The time is that of all the positions together. The worst is the slowest position's fastest run, since another
/// process may take the core during any one. The unpruned search, which may take seconds for one, tries a sample.
void ExitCheckOnOpenBoards(benchmark::State& state, bool pruning) {
  std::vector<Position> positions = OpenPositions();
  const std::size_t step = pruning ? 1 : kUnprunedEvery;
  SearchClock clock(positions.size());
  solver::PathFinder finder;
  finder.SetPruning(pruning);
  int accepted = 0;
  for (auto _ : state) {
    accepted = 0;
    for (std::size_t i = 0; i < positions.size(); i += step) {
      Position& position = positions[i];
      finder.Init(position.level);
      const std::vector<Orientation> swivels = SwivelsOf(position.level);
      accepted += clock.Time(i, [&] { return finder.Search(position.color, position.route, swivels); });
    }
    clock.EndIteration(state);
  }
  const std::size_t timed = (positions.size() + step - 1) / step;
  state.counters["positions"] = static_cast<double>(timed);
  state.counters["accepted"] = accepted;
  state.counters["sample_ms"] = clock.SampleMs(kUnprunedEvery);
  if (!pruning) return;
  state.counters["worst_ms"] = clock.WorstMs();
  state.counters["p99_ms"] = clock.PercentileMs(99);
}
BENCHMARK_CAPTURE(ExitCheckOnOpenBoards, pruned, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ExitCheckOnOpenBoards, unpruned, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

/// Every shipped level, with each of its ribbons the first to reach an exit: by its stored solution, and by a few
/// short walks that leave the search the most room. The figure is the slowest position's fastest run, as above.
void ExitCheckOnShippedLevels(benchmark::State& state) {
  std::vector<Position> positions;
  RandomBoards walks(2);
  for (const char* folder : {"campaign/packs", "campaign/pools", "infinite", "challenges"}) {
    for (LevelSourceFile& file : ReadLevelSources(TAVRIN_LEVEL_SOURCES, folder)) {
      for (RatedLevel& rated : file.levels) {
        for (const RibbonSaveClass& ribbon : rated.level.ribbons) {
          std::vector<Vector2Int> stored = ribbon.points;
          stored.push_back(ribbon.ExitCell());
          positions.push_back({rated.level, std::move(stored), ribbon.color});
          for (int i = 0; i < 4; ++i) {
            const auto route = walks.Route(rated.level, ribbon);
            if (route && route->back() == ribbon.ExitCell()) positions.push_back({rated.level, *route, ribbon.color});
          }
        }
      }
    }
  }

  SearchClock clock(positions.size());
  solver::PathFinder finder;
  std::vector<Orientation> swivels;
  for (auto _ : state) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      Level& level = positions[i].level;
      swivels = SwivelsOf(level);
      finder.Init(level);
      benchmark::DoNotOptimize(
          clock.Time(i, [&] { return finder.Search(positions[i].color, positions[i].route, swivels); }));
    }
    clock.EndIteration(state);
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["worst_ms"] = clock.WorstMs();
}
BENCHMARK(ExitCheckOnShippedLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tavrin
