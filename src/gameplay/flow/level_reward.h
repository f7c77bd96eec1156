#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"

namespace tavrin {

/// Pays for a completed pack: the heart that it cost, coins, experience, and stars or, once the town is built,
/// leaderboard score.
class LevelReward final : public Component, public virtual IReset {
 public:
  void Init();
  void ResetObject() override;

 private:
  void PackCompleted();
};

}  // namespace tavrin
