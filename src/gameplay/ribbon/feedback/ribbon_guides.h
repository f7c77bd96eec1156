#pragma once

#include "core/pooling/spawn_manager.h"
#include "core/settings/game_setting.h"
#include "engine/time/tween.h"
#include "state/levels/level.h"

namespace tavrin {

class Animator;
class SpriteRenderer;

/// A hand that shows the first drag to a player who has not made one for a while.
class RibbonTapGuide final : public PooledComponent<> {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// Turns with the drag, while the hand stays upright.
    Object* heading = nullptr;
    Object* hand = nullptr;
    float waitTime = 8;
  };

  explicit RibbonTapGuide(Config config) : config(config) {}

  void Init(Vector2Int firstStep);
  void ResetObject() override;

  /// True while a lesson points the way with a finger of its own. This one keeps out of sight meanwhile, so that the
  /// board never shows two.
  static BoolGameSetting& LessonGuideShown();

 private:
  Routine WaitAndShow();
  void RibbonMoved();
  void EnabledValueChanged(bool enabled);
  void UpdateShown();

  Config config;
  RoutineHandle waitRoutine;
  bool waited = false;
};

/// A ribbon's head sliding in from off the screen and pulsing where it stops. No level uses it: the train glides in.
class RibbonStartAnimation final : public PooledComponent<> {
 public:
  struct Config {
    Animator* animator = nullptr;
    Object* moveTransform = nullptr;
    SpriteRenderer* coloredSprite = nullptr;
    SpriteRenderer* pulse = nullptr;
  };

  explicit RibbonStartAnimation(Config config) : config(config) {}

  void Init(IRibbonSave& ribbon);
  void ResetObject() override;

 private:
  void StartAnimation();

  Config config;
  Tween moveTween;
};

Template<RibbonTapGuide> RibbonTapGuideTemplate();
Template<RibbonStartAnimation> RibbonStartAnimationTemplate();

}  // namespace tavrin
