#include "engine/run/run.h"
#include "engine/time/tween.h"
#include "support/allocations.h"

namespace tavrin {
namespace {

void RunFrames(benchmark::State& state, Run& run) {
  for (int i = 0; i < 300; ++i) run.Frame(1.0 / 60);
  const AllocationCounter allocations(state);
  for (auto _ : state) run.Frame(1.0 / 60);
}

void FrameOf2000Tweens(benchmark::State& state) {
  Run run({});
  for (int i = 0; i < 2000; ++i) Tween::Move(Object::Create("Mover"), {100, 100}, {1e6f, Ease::InOutSine});
  RunFrames(state, run);
}
BENCHMARK(FrameOf2000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
