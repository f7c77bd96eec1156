#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "state/application/routine_runner.h"

// What a pack has changed is played out on the counters when the player is back in the town. No touch gets through
// meanwhile. Delays are seconds; the first half second passes behind the transition.

namespace tavrin {

class TextLabel;

/// After a completed pack, its stars and coins fly to their counters, which then count up.
class LevelRewardAnimation final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_CHEST{"ChestUnlocked"};
  static constexpr AnimatorParameter ANIM_STAR_BANK{"StarBank"};

  struct Config {
    /// It has the two bools above and the trigger "Show".
    Animator* starAnimator = nullptr;
    std::vector<TextLabel*> coinAddLabels;
    float starUpdateDelay = 1.7f;
    float starBankImpactDelay = 1.7f;
    /// Counted from the stars' arrival.
    float coinUpdateDelay = 0.3f;
    float unblockUIDelay = 1.9f;
  };

  explicit LevelRewardAnimation(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void PackStarted();
  void PackCompleted() { isRewarded = true; }
  void ChestOpened() { chestUnlocked = true; }
  void GameStateChanged(GameState state);
  void PlayAnimation();

  /// What the counters showed before the pack.
  static int GetOldCoinValue();
  int GetOldStarValue() const;

 private:
  Routine Animate();
  Routine Unblock();

  Config config;
  CustomRoutine delayRoutine, animationRoutine;
  bool isRewarded = false;
  bool chestUnlocked = false;
};

/// After a pack that was given up, its heart leaves the counter and breaks.
class HeartLostEffect final : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the trigger "Show".
    Animator* animator = nullptr;
    float heartUpdateDelay = 0.65f;
    float unblockInputDelay = 1.4f;
  };

  explicit HeartLostEffect(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;
  void PackStarted() { lostHeart = true; }
  void PackCompleted() { lostHeart = false; }
  void GameStateChanged(GameState state);
  void PlayAnimation();

  static int GetOldHeartValue();

 private:
  Routine Animate();
  Routine Unblock();

  Config config;
  CustomRoutine delayRoutine, animationRoutine;
  bool lostHeart = false;
};

LevelRewardAnimation& AddLevelRewardAnimation(Object& canvas);
HeartLostEffect& AddHeartLostEffect(Object& canvas);

}  // namespace tavrin
