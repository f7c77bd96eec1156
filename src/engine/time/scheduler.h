#pragma once

#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/task.h"

namespace tavrin {

class Component;
class Object;

/// Does nothing for no error.
void LogUnlessCancelled(const std::exception_ptr& error);

/// One started routine or task, with the routines that it has called into. It owns their frames.
class Strand final : public Tracked {
 public:
  Strand(CoroutineFrame& root, const Component* host, std::shared_ptr<TaskOutcome> outcome);

  bool IsStopped() const { return stopped; }
  /// Runs to the next wait.
  void Resume();
  void Stop();

 private:
  friend class Scheduler;
  friend struct CoroutineFrame;

  bool IsOrphaned() const;
  bool IsWaitOver() const;
  void End(std::exception_ptr error);

  CoroutineFrame* root;
  CoroutineFrame* innermost;
  /// The component that started a routine; null for a task.
  const Component* host;
  std::shared_ptr<TaskOutcome> outcome;
  /// Null while it runs or waits for a task.
  const Wait* wait = nullptr;
  double deadline = 0;
  std::int64_t waitFrame = 0;
  std::uint64_t waitPass = 0;
  bool running = false;
  bool stopped = false;
};

/// Resumes the run's routines and tasks, in the order in which they were started.
class Scheduler final {
 public:
  enum class Point { FixedStep, Update, EndOfFrame };

  /// Takes the frame over and runs it to its first wait.
  RoutineHandle Start(CoroutineFrame& frame, const Component* host, std::shared_ptr<TaskOutcome> outcome);
  void Resume(Point point);
  void StopRoutinesOf(const Component& host);
  /// Drops everything without resuming it; what is started afterwards is dropped too.
  void Shutdown();

  int RunningCount() const;

 private:
  friend struct CoroutineFrame;

  std::vector<std::unique_ptr<Strand>> strands;
  std::uint64_t pass = 0;
  bool shutDown = false;
};

}  // namespace tavrin
