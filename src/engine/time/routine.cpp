/*
 * Treats a handle whose strand has gone like one whose routine has ended.
 */
#include "engine/time/routine.h"

#include "engine/time/scheduler.h"

namespace tavrin {

RoutineHandle::RoutineHandle(Strand& strand) : strand(strand) {}

bool RoutineHandle::IsRunning() const { return strand && !strand->IsStopped(); }

void RoutineHandle::Stop() const {
  if (strand) strand->Stop();
}

Wait::Awaiter RoutineHandle::operator co_await() const {
  // The condition holds its own copy, so the awaited handle may be reassigned meanwhile.
  return {WaitUntil([routine = *this] { return !routine.IsRunning(); })};
}

}  // namespace tavrin
