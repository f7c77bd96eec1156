/*
 * Carries a run from its setup through its frames to its teardown. The constructor publishes the
 * run as current and makes the core values, `Frame` steps the systems in a fixed order, and the
 * destructor quits and takes everything down. `values` owns the per-run values in the order of
 * their making, while `valuesByKey` holds bare pointers to the same things for quick lookup, so
 * the two must change together.
 */
#include "engine/run/run.h"

#include "engine/run/console.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace tavrin {

Run::Run(RunOptions runOptions) : options(std::move(runOptions)) {
  if (current) throw std::logic_error("A run is already under way");
  // Set before the `PerRun` calls below, which find the run through it.
  current = this;
  if (!options.wallClock) options.wallClock = &systemClock;

  // Made first so that they go last: anything else may use them on its way out.
  PerRun<Time>();
  PerRun<Lifecycle>();
  PerRun<Scenes>();
  PerRun<Scheduler>();
}

Run::~Run() {
  Quit();
  PerRun<Scheduler>().Shutdown();
  PerRun<Scenes>().DestroyAll();
  // Each value leaves the list before it is destroyed, so its destructor may still use older
  // values, or make a new one, which the loop then takes as well.
  while (!values.empty()) {
    auto [key, value] = std::move(values.back());
    values.pop_back();
    value.reset();
    valuesByKey[key] = nullptr;
  }
  current = nullptr;
}

void Run::Frame(double realSeconds) {
  Time& time = PerRun<Time>();
  Lifecycle& lifecycle = PerRun<Lifecycle>();
  Scheduler& scheduler = PerRun<Scheduler>();

  time.BeginFrame(realSeconds);
  lifecycle.StartNewComponents();
  RunPhase(Phase::Input);
  while (time.BeginFixedStep()) {
    lifecycle.Tick(Component::Tick::FixedStep);
    RunPhase(Phase::Physics);
    scheduler.Resume(Scheduler::Point::FixedStep);
  }
  lifecycle.Tick(Component::Tick::Update);
  scheduler.Resume(Scheduler::Point::Update);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Animators);
  lifecycle.Tick(Component::Tick::LateUpdate);
  RunPhase(Phase::Poses);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Effects);
  RunPhase(Phase::Draw);
  scheduler.Resume(Scheduler::Point::EndOfFrame);
  lifecycle.DestroyDoomed();
  PerRun<Scenes>().DropUnloaded();
}

void Run::SetFocus(bool hasFocus) {
  if (focused == hasFocus || hasQuit) return;
  focused = hasFocus;
  PerRun<Lifecycle>().AnnounceFocus(focused);
}

void Run::Quit() {
  // The flag is set before the hooks run, so an `OnQuit` that calls `Quit` does not announce it
  // again.
  if (!std::exchange(hasQuit, true)) PerRun<Lifecycle>().AnnounceQuit();
}

void Run::ThrowNoRun() { throw std::logic_error("There is no run under way"); }

void Run::AddValue(std::size_t key, Value value) {
  if (FindValue(key)) throw std::logic_error("A per-run value was made twice");
  // Keys are numbered across the process, not per run: key 9 in a table of 4 grows it to 10, with
  // null for those not made.
  if (key >= valuesByKey.size()) valuesByKey.resize(key + 1);
  valuesByKey[key] = value.get();
  values.emplace_back(key, std::move(value));
}

void Run::RunPhase(Phase phase) {
  // An exception from a listener costs the phase its remaining listeners for this dispatch, but
  // the frame goes on.
  Guarded([phase] { On(phase).Dispatch(); });
}

}  // namespace tavrin
