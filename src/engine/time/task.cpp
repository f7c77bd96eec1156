/*
 * Keeps how a task ended in a shared outcome that can outlive its coroutine. Strands that await it
 * are listed as waiters, and finishing it resumes them in that order.
 */
#include "engine/time/task.h"

#include <utility>

#include "engine/run/run.h"
#include "engine/time/scheduler.h"

namespace tavrin {

TaskOutcome::~TaskOutcome() {
  if (!observed) LogUnlessCancelled(error);
}

void TaskOutcome::Start(CoroutineFrame& frame, std::shared_ptr<TaskOutcome> outcome) {
  PerRun<Scheduler>().Start(frame, nullptr, std::move(outcome));
}

void TaskOutcome::AddWaiter(CoroutineFrame& frame) { waiters.emplace_back(frame.strand); }

void TaskOutcome::Finish(std::exception_ptr failure) {
  if (std::exchange(done, true)) return;
  error = std::move(failure);
  // `done` and `error` are set by now, since a resumed waiter reads them at once. Waiters that
  // have gone are skipped.
  for (const Handle<Strand>& waiter : std::exchange(waiters, {})) {
    if (waiter) waiter->Resume();
  }
}

void TaskOutcome::ThrowUnlessSucceeded() {
  if (!done) throw std::logic_error("The result of an unfinished task was read");
  observed = true;
  if (error) std::rethrow_exception(error);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  for (const Task<>& task : tasks) {
    try {
      // The tasks are already running, so awaiting them in turn costs no time. "First" means first
      // in the list, not in time.
      co_await task;
    } catch (...) {
      if (firstError) LogUnlessCancelled(std::current_exception());
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace tavrin
