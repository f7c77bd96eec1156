#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {

/// A routine on the runner. An empty one stands for none.
using CustomRoutine = RoutineHandle;

/// Runs the routines of whatever is not a component, or may be switched off before they end.
class RoutineRunner final : public Common::Singleton<RoutineRunner> {
 public:
  /// Throws if there is no runner.
  static CustomRoutine Run(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

  void ResetObject() override { StopAllRoutines(); }

 private:
  void InitManager() override {}
};

struct RoutineExtensions {
  /// Without a runner it starts nothing.
  static CustomRoutine Run(Routine routine) {
    return RoutineRunner::Instance() ? RoutineRunner::Run(std::move(routine)) : CustomRoutine();
  }
  static void Stop(const CustomRoutine& handle) { handle.Stop(); }
};

}  // namespace tavrin
