/*
 * Times four small operations of the core (a signal's dispatch, a setting's change, a spawn with
 * its despawn, and a queue's push with its pop) and counts the heap allocations of each. Every
 * benchmark finishes its set-up before it makes the AllocationCounter, and makes that last before
 * the loop, so the figure covers the loop alone.
 */
#include "core/collections/performant_queue.h"
#include "core/pooling/spawn_manager.h"
#include "core/settings/game_setting.h"
#include "core/signals/wallet_signals.h"
#include "support/allocations.h"

namespace tavrin {
namespace {

struct Counter final : Component {
  void Add(int amount) { total += amount; }
  std::int64_t total = 0;
};

void SignalDispatch(benchmark::State& state) {
  const Run run({});
  // The vector has its full size before any address is taken from it: growing it after the
  // listeners are added would move them and leave the signal with dangling pointers.
  std::vector<Counter> listeners(static_cast<std::size_t>(state.range(0)));
  for (Counter& listener : listeners) Signal::Get<AddCoinSignal>().AddListener(&listener, &Counter::Add);
  const AllocationCounter allocations(state);
  for (auto _ : state) Signal::Get<AddCoinSignal>().Dispatch(1);
}
BENCHMARK(SignalDispatch)->Arg(1)->Arg(64);

void SettingChange(benchmark::State& state) {
  IntGameSetting setting;
  Counter listener;
  setting.OnChange.AddListener(&listener, &Counter::Add);
  const AllocationCounter allocations(state);
  for (auto _ : state) setting.SetValue(1);
}
BENCHMARK(SettingChange);

void PoolRoundTrip(benchmark::State& state) {
  const Run run({});
  const Template<Counter> recipe("Counter", [](Object& root) -> Counter& { return root.Add<Counter>(); });
  // One round trip before counting starts, so that whatever the first spawn has to build stays out
  // of the figure.
  SpawnManager::Despawn(SpawnManager::Spawn(recipe));
  const AllocationCounter allocations(state);
  for (auto _ : state) SpawnManager::Despawn(SpawnManager::Spawn(recipe));
}
BENCHMARK(PoolRoundTrip);

void PathStepAndBack(benchmark::State& state) {
  PerformantQueue<Vector2Int> path(50);
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    path.Enqueue({1, 2});
    // Taking out what was just put in leaves the queue empty after each iteration, so its length
    // does not grow with the iteration count.
    benchmark::DoNotOptimize(path.Dequeue());
  }
}
BENCHMARK(PathStepAndBack);

}  // namespace

}  // namespace tavrin
