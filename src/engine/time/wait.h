#pragma once

#include <coroutine>
#include <functional>

#include "engine/time/cancellation.h"
#include "engine/time/coroutine_frame.h"

namespace tavrin {

/// What a routine or a task may `co_await`. It only describes the wait, so one value can serve any number of them.
struct Wait {
  enum class Kind { Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };

  Kind kind = Kind::Seconds;
  float seconds = 0;
  std::function<bool()> condition;
  CancellationToken token;

  /// The same wait, ending with `OperationCancelled` once `cancellation` is set.
  Wait Unless(CancellationToken cancellation) const { return {kind, seconds, condition, std::move(cancellation)}; }

  struct Awaiter;
  Awaiter operator co_await() const;
};

struct Wait::Awaiter {
  Wait wait;

  bool await_ready() const { return wait.token.IsCancelled() || (wait.kind == Kind::Condition && wait.condition()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    coroutine.promise().SuspendFor(wait);
  }
  void await_resume() const {
    if (wait.token.IsCancelled()) throw OperationCancelled();
  }
};

inline Wait::Awaiter Wait::operator co_await() const { return {*this}; }

/// Timed waits end after a frame's update, never in the frame in which they began.
inline Wait WaitSeconds(float seconds) { return {.kind = Wait::Kind::Seconds, .seconds = seconds}; }
inline Wait WaitRealSeconds(float seconds) { return {.kind = Wait::Kind::RealSeconds, .seconds = seconds}; }
inline Wait NextFrame() { return WaitRealSeconds(0); }
inline Wait NextFixedStep() { return {.kind = Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

/// Tests at once, without waiting if it holds, and then once a frame.
inline Wait WaitUntil(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}
inline Wait WaitWhile(std::function<bool()> condition) {
  return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

}  // namespace tavrin
