/*
 * Runs coroutines as strands, each a chain of frames linked by `caller`, of which the innermost is
 * resumed. A waiting coroutine leaves a pointer to its `Wait` in the strand; a pass of the
 * scheduler tests the waits that belong to its point and resumes the strands whose wait is over.
 * Ending a strand destroys its root frame and finishes its task, which may resume or start other
 * strands at once. Ended strands are therefore just marked, and erased after the pass.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

// A wait of a whole number of frames must not take one more through rounding.
constexpr double kTimeSlack = 1e-5;

Scheduler::Point PointOf(Wait::Kind kind) {
  if (kind == Wait::Kind::FixedStep) return Scheduler::Point::FixedStep;
  return kind == Wait::Kind::EndOfFrame ? Scheduler::Point::EndOfFrame : Scheduler::Point::Update;
}

double ClockOf(Wait::Kind kind) { return kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(); }

std::exception_ptr Cancellation() { return std::make_exception_ptr(OperationCancelled()); }

}  // namespace

void LogUnlessCancelled(const std::exception_ptr& error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCancelled&) {
    return;
  } catch (...) {
    Console::Exception(error);
  }
}

void CoroutineFrame::SuspendFor(const Wait& wait) {
  strand->wait = &wait;
  strand->deadline = ClockOf(wait.kind) + wait.seconds;
  strand->waitFrame = Time::FrameCount();
  // Keeps a strand that was started or woken during a pass from being resumed again by that same
  // pass.
  strand->waitPass = PerRun<Scheduler>().pass;
}

void CoroutineFrame::Call(CoroutineFrame& callee) {
  callee.strand = strand;
  callee.caller = this;
  // The callee is not resumed here: the loop in `Strand::Resume` sees the new innermost frame and
  // runs it, so nested calls do not deepen the stack.
  strand->innermost = &callee;
}

Strand::Strand(CoroutineFrame& root, const Component* host, std::shared_ptr<TaskOutcome> outcome)
    : root(&root), innermost(&root), host(host), outcome(std::move(outcome)) {
  root.strand = this;
}

void Strand::Resume() {
  if (IsOrphaned()) Stop();
  if (stopped) return;

  running = true;
  wait = nullptr;
  while (!stopped) {
    CoroutineFrame* frame = innermost;
    frame->coroutine.resume();
    // A finished callee hands over to its caller. An unchanged innermost frame means a wait or the
    // end of the root, and anything else a new call.
    if (frame->coroutine.done() && frame->caller) {
      innermost = frame->caller;
    } else if (innermost == frame) {
      break;
    }
  }
  running = false;

  if (root->coroutine.done()) {
    End(root->error);
  } else if (stopped) {
    End(outcome ? Cancellation() : nullptr);
  }
}

void Strand::Stop() {
  // A running coroutine must not be destroyed, so it is only marked here, and ended once it has
  // suspended.
  if (std::exchange(stopped, true) || running) return;
  End(outcome ? Cancellation() : nullptr);
}

bool Strand::IsOrphaned() const {
  for (const CoroutineFrame* frame = innermost; frame; frame = frame->caller) {
    if (frame->owner.IsCut()) return true;
  }
  return false;
}

bool Strand::IsWaitOver() const {
  if (wait->token.IsCancelled() || PointOf(wait->kind) != Scheduler::Point::Update) return true;
  // A wait of zero seconds thus still lasts until the next frame.
  if (Time::FrameCount() == waitFrame) return false;
  return wait->kind == Wait::Kind::Condition ? wait->condition() : ClockOf(wait->kind) >= deadline - kTimeSlack;
}

// `error` is taken by value because the frame that holds the original is destroyed here. The state
// is cleared first, since destructors in that frame may call `Stop` again.
void Strand::End(std::exception_ptr error) {
  stopped = true;
  wait = nullptr;
  innermost = nullptr;
  std::exchange(root, nullptr)->coroutine.destroy();
  if (const auto task = std::move(outcome)) {
    task->Finish(std::move(error));
  } else {
    LogUnlessCancelled(error);
  }
}

RoutineHandle Scheduler::Start(CoroutineFrame& frame, const Component* host, std::shared_ptr<TaskOutcome> outcome) {
  Strand& strand = *strands.emplace_back(std::make_unique<Strand>(frame, host, std::move(outcome)));
  if (shutDown) {
    strand.Stop();
  } else {
    strand.Resume();
  }
  return RoutineHandle(strand);
}

void Scheduler::Resume(Point point) {
  ++pass;
  // Resumed code may start strands and move the vector's storage, so this goes by index; the
  // strands themselves stay where they are.
  for (std::size_t i = 0; i < strands.size(); ++i) {
    Strand& strand = *strands[i];
    if (strand.IsOrphaned()) strand.Stop();
    if (!strand.wait || strand.waitPass == pass || PointOf(strand.wait->kind) != point) continue;

    // A condition is game code too: it may throw, or stop the routine that it belongs to.
    bool over = false;
    // Makes a `Stop` from within the condition only set the mark, so that the condition is not
    // destroyed while it runs.
    strand.running = true;
    if (!Guarded([&] { over = strand.IsWaitOver(); })) strand.stopped = true;
    strand.running = false;
    if (strand.stopped) {
      strand.End(Cancellation());
    } else if (over) {
      strand.Resume();
    }
  }
  std::erase_if(strands, [](const auto& strand) { return strand->stopped; });
}

void Scheduler::StopRoutinesOf(const Component& host) {
  for (std::size_t i = 0; i < strands.size(); ++i) {
    if (strands[i]->host == &host) strands[i]->Stop();
  }
}

void Scheduler::Shutdown() {
  // Set first, so that whatever the destructors below start is dropped as well.
  shutDown = true;
  // All are marked first, so that a cancelled task does not wake those that wait for it.
  std::vector<Strand*> unfinished;
  for (const auto& strand : strands) {
    if (!std::exchange(strand->stopped, true)) unfinished.push_back(strand.get());
  }
  for (Strand* strand : unfinished) strand->End(Cancellation());
}

int Scheduler::RunningCount() const {
  return static_cast<int>(std::ranges::count_if(strands, [](const auto& strand) { return !strand->stopped; }));
}

}  // namespace tavrin
