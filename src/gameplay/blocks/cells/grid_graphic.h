#pragma once

#include "core/pooling/spawn_manager.h"

namespace tavrin::BlockMechanics {

/// The parent of the board's scenery. It gives its children back to their pools when the level is reset.
class GridGraphic final : public PooledComponent<ResetLevelSignal> {
 public:
  void Init() { RegisterForDespawn(); }

  void ResetObject() override {
    UnregisterFromDespawn();
    for (int left = GetObject().ChildCount(); left > 0; --left) SpawnManager::Despawn(GetObject().Child(0));
  }
};

}  // namespace tavrin::BlockMechanics
