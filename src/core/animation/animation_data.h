#pragma once

#include <functional>

#include "engine/time/task.h"
#include "engine/time/tween.h"

namespace tavrin {

/// One entry of an animation sequence. A lower order plays earlier; equal orders play together.
class IAnimationData {
 public:
  virtual ~IAnimationData() = default;
  virtual int Order() const = 0;
  /// Cancelling ends the returned task, but not the work that was started. The entry outlives the task.
  virtual Task<> Play(CancellationToken token) = 0;
};

/// Calls `action`, if there is one, and waits `duration` seconds of game time.
class SimpleAnimationData final : public IAnimationData {
 public:
  SimpleAnimationData(int order, float duration, std::function<void()> action = {})
      : action(std::move(action)), duration(std::max(0.0f, duration)), order(order) {}

  int Order() const override { return order; }
  Task<> Play(CancellationToken token) override;

 private:
  std::function<void()> action;
  float duration;
  int order;
};

/// Pauses the tween until its turn, and then waits for its end.
class TweenAnimationData final : public IAnimationData {
 public:
  TweenAnimationData(int order, Tween tween) : tween(tween.Pause()), order(order) {}
  explicit TweenAnimationData(Tween tween) : TweenAnimationData(0, tween) {}

  int Order() const override { return order; }
  Task<> Play(CancellationToken token) override;

 private:
  Tween tween;
  int order;
};

/// Starts a task and waits for it.
class TaskAnimationData final : public IAnimationData {
 public:
  TaskAnimationData(int order, std::function<Task<>()> task) : task(std::move(task)), order(order) {}
  explicit TaskAnimationData(std::function<Task<>()> task) : TaskAnimationData(0, std::move(task)) {}

  int Order() const override { return order; }
  Task<> Play(CancellationToken token) override;

 private:
  std::function<Task<>()> task;
  int order;
};

}  // namespace tavrin
