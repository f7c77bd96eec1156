#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/time/wait.h"

namespace tavrin {

/// How a task ended, and who waits for that. Game code has no use for it.
class TaskOutcome {
 public:
  TaskOutcome() = default;
  TaskOutcome(const TaskOutcome&) = delete;
  TaskOutcome& operator=(const TaskOutcome&) = delete;
  /// Logs an error that nobody read.
  ~TaskOutcome();

  /// Starts the coroutine that will finish this outcome.
  static void Start(CoroutineFrame& frame, std::shared_ptr<TaskOutcome> outcome);

  bool IsDone() const { return done; }
  bool HasFailed() const { return error != nullptr; }
  void AddWaiter(CoroutineFrame& frame);
  /// Resumes the waiters before it returns. Only the first call counts.
  void Finish(std::exception_ptr failure);
  void ThrowUnlessSucceeded();

 private:
  std::vector<Handle<Strand>> waiters;
  std::exception_ptr error;
  bool done = false;
  bool observed = false;
};

template <class T>
struct TaskState : TaskOutcome {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Value> value;
};

template <class T>
struct TaskPromise : CoroutineFrame {
  using CoroutineFrame::CoroutineFrame;
  void return_value(T result) { state->value = std::move(result); }
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct TaskPromise<void> : CoroutineFrame {
  using CoroutineFrame::CoroutineFrame;
  void return_void() {}
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

/// A coroutine that starts when it is called and goes on whether or not anybody keeps the task. Copies share one
/// outcome, which can be awaited and read any number of times; an error that nobody reads is logged. It needs no
/// active object, but a method of a `Tracked` object is cancelled when that object goes. Take arguments by value.
template <class T = void>
class Task final {
 public:
  struct promise_type : TaskPromise<T> {
    using TaskPromise<T>::TaskPromise;

    Task get_return_object() {
      this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->state);
    }
    auto initial_suspend() noexcept {
      struct Start : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> task) const {
          TaskOutcome::Start(task.promise(), task.promise().state);
        }
      };
      return Start{};
    }
    void unhandled_exception() { this->error = std::current_exception(); }
  };

  /// A task that has already ended well.
  static Task Completed(typename TaskState<T>::Value result = {}) {
    Task task(std::make_shared<TaskState<T>>());
    task.state->value = std::move(result);
    task.state->Finish(nullptr);
    return task;
  }

  bool IsDone() const { return state->IsDone(); }
  /// It ended with an error, or was cancelled.
  bool HasFailed() const { return state->HasFailed(); }

  /// What a finished task returned; throws what it threw.
  T Result() const {
    state->ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

  /// Awaits a copy, so that the variable may be given another task meanwhile.
  auto operator co_await() const { return Awaiter{*this}; }

 private:
  template <class>
  friend class TaskSource;
  struct Awaiter;

  explicit Task(std::shared_ptr<TaskState<T>> state) : state(std::move(state)) {}

  std::shared_ptr<TaskState<T>> state;
};

template <class T>
struct Task<T>::Awaiter {
  Task task;

  bool await_ready() const { return task.IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    task.state->AddWaiter(waiter.promise());
  }
  T await_resume() const { return task.Result(); }
};

/// Ends a task by hand, for an answer that comes through a callback. Only the first ending counts.
template <class T = void>
class TaskSource final {
 public:
  Task<T> GetTask() const { return task; }

  void SetResult(typename TaskState<T>::Value result = {}) const {
    if (!task.IsDone()) task.state->value = std::move(result);
    SetError(nullptr);
  }
  void SetError(std::exception_ptr error) const {
    // A waiter may drop this source while it is resumed.
    const auto state = task.state;
    state->Finish(std::move(error));
  }
  void Cancel() const { SetError(std::make_exception_ptr(OperationCancelled())); }

 private:
  Task<T> task{std::make_shared<TaskState<T>>()};
};

/// Ends when all have, with the first error among them if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace tavrin
