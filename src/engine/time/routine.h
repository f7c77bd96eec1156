#pragma once

#include <utility>

#include "engine/time/wait.h"

namespace tavrin {

/// A coroutine that does nothing until a component starts it (`Component::StartRoutine`) or another coroutine awaits
/// it, which makes it a part of that one. Take arguments by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine final {
 public:
  struct promise_type : CoroutineFrame {
    using CoroutineFrame::CoroutineFrame;

    Routine get_return_object() {
      coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(this);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame->coroutine.destroy();
  }

  bool await_ready() const { return !frame || frame->coroutine.done(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) const {
    caller.promise().Call(*frame);
  }
  void await_resume() const {
    if (frame && frame->error) std::rethrow_exception(frame->error);
  }

 private:
  friend class Component;
  explicit Routine(CoroutineFrame* frame) : frame(frame) {}

  CoroutineFrame* frame;
};

/// A started routine. An empty or stale handle is harmless. Awaiting it waits until the routine ends or is stopped.
class RoutineHandle final {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Strand& strand);

  bool IsRunning() const;
  /// A routine that stops itself still runs to its next wait.
  void Stop() const;

  Wait::Awaiter operator co_await() const;

 private:
  Handle<Strand> strand;
};

}  // namespace tavrin
