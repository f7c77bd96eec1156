/*
 * Fills a run with tweens, with animators or with particle emitters, and hands it to one shared
 * loop that times a single frame. Each load is made so that it still has work to do after the
 * warm-up.
 */
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/run/run.h"
#include "engine/time/tween.h"
#include "support/allocations.h"

namespace tavrin {
namespace {

// Runs 300 frames, five seconds of game time, before it counts or times anything, so that start-up
// work stays out of the figures.
void RunFrames(benchmark::State& state, Run& run) {
  for (int i = 0; i < 300; ++i) run.Frame(1.0 / 60);
  const AllocationCounter allocations(state);
  for (auto _ : state) run.Frame(1.0 / 60);
}

void FrameOf2000Tweens(benchmark::State& state) {
  Run run({});
  // A duration of 1e6 lies far beyond the warm-up's five seconds, so the tweens are still moving
  // while they are timed.
  for (int i = 0; i < 2000; ++i) Tween::Move(Object::Create("Mover"), {100, 100}, {1e6f, Ease::InOutSine});
  RunFrames(state, run);
}
BENCHMARK(FrameOf2000Tweens)->Unit(benchmark::kMicrosecond);

void FrameOf500Animators(benchmark::State& state) {
  Run run({});
  for (int i = 0; i < 500; ++i) {
    Object& object = Object::Create("Animated");
    AnimatorController controller;
    controller.Switch("Shown", {.turnOn = Clip().Scale(object, {{0, 0}, {0.3f, 1}})}).Bool("Shown", true);
    // The looping clip keeps the animator busy after the scaling, 0.3 long, is over. Its empty
    // callback at 1, where the last key lies, adds an event to each round.
    controller.Always(Clip().MoveY(object, {{0, 0}, {0.5f, 1}, {1, 0}}).At(1, [] {}).Loop());
    object.Add<Animator>(controller.OneShot("Tapped", Clip().Rotate(object, {{0, 0}, {1, 360}})));
  }
  RunFrames(state, run);
}
BENCHMARK(FrameOf500Animators)->Unit(benchmark::kMicrosecond);

void FrameOf2000Particles(benchmark::State& state) {
  Run run({});
  for (int i = 0; i < 20; ++i) {
    Object::Create("Emitter").Add<ParticleSystem>(
        {.playsOnEnable = true, .loops = true, .rateOverTime = 100, .drag = 1});
  }
  RunFrames(state, run);
}
BENCHMARK(FrameOf2000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
