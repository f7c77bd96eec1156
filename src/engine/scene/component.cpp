/*
 * Passes a component's requests on to the run's `Lifecycle` and `Scheduler`, and keeps the flags
 * that go with them.
 */
#include "engine/scene/component.h"

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/scheduler.h"

namespace tavrin {

void Component::SetEnabled(bool value) {
  enabled = value;
  PerRun<Lifecycle>().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActiveInHierarchy() || destroyed) {
    Console::Log("A routine was not started, because " + object->Path() + " is inactive");
    return {};
  }
  // Set before the start, since the routine runs to its first wait there and may itself call
  // `StopAllRoutines`.
  hasRoutines = true;
  return PerRun<Scheduler>().Start(*std::exchange(routine.frame, nullptr), this, nullptr);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) PerRun<Scheduler>().StopRoutinesOf(*this);
}

void Component::Ignore(Tick tick) {
  // The mark has to come second, as `Unlist` resets the slot to `kUnlisted`. `List` then passes
  // over this tick even when the component is enabled again.
  PerRun<Lifecycle>().Unlist(*this, tick);
  tickSlots[static_cast<std::size_t>(tick)] = kIgnored;
}

}  // namespace tavrin
