#pragma once

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// Carries a level's end into the pack: counts a cleared level and announces it, or offers more time. Below its gate it
/// does nothing, and the lessons count the levels themselves.
class LevelProgression final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Real seconds in which the trains have the screen to themselves.
    float waitForPuzzleComplete = 0.9f;
    float waitForScoreScreen = 0.75f;
    UnlockableItem unlockableItem = UnlockableItem::LevelProgression;
  };

  explicit LevelProgression(const Config& config) : config(config) {}

  /// For each level.
  void Init();
  void ResetObject() override;

  bool Unlocked() const { return unlocked; }
  bool IsLevelCompleted() const { return levelCompleted; }

 private:
  void LevelCompleted(const LevelInformation& level);
  void PackFailed();

  Config config;
  Tween popupWait;
  bool unlocked = false;
  bool levelCompleted = false;
};

/// Counts how many times in a row the same pack is started.
class LevelPackAttemptCalculator final : public Component, public virtual IReset {
 public:
  void Init();
  void ResetObject() override;

  int AttemptCount() const;

 private:
  void LevelPackStarted(const LevelPackInfo& pack);
};

}  // namespace tavrin
