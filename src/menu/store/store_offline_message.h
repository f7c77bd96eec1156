#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/run/event.h"
#include "state/application/routine_runner.h"

namespace tavrin {

/// Covers the products while the platform's store cannot be reached.
class StoreOfflineMessage final : public Component, public virtual IReset {
 public:
  void Init() { GetObject().SetActive(false); }
  void ResetObject() override { StopCheck(); }

  void StartCheck();
  void StopCheck() { checkLoop.Stop(); }

  /// The message has just gone, so there are prices to read.
  Event<> OnReachedAgain;

 private:
  Routine CheckLoop();

  CustomRoutine checkLoop;
};

}  // namespace tavrin
