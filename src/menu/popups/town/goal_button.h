#pragma once

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "state/town/game_areas.h"

namespace tavrin {

class Animator;
class AudioSource;
class Button;
class CurrencyLabel;
class Image;
class LocalizedText;
class ParticleSystem;
class ParticleSystemTargetPosition;
class TextLabel;

/// One row of the list of goals, which buys its building.
class GoalButton final : public Component, public virtual IReset {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// It takes the name of the goal.
    Button* button = nullptr;
    Image* iconImage = nullptr;
    LocalizedText* titleLabel = nullptr;
    TextLabel* costLabel = nullptr;
    Object* particleTarget = nullptr;
    AudioSource* clickSound = nullptr;
    TweenParamSet completedTweenParam{1.25f, 0.5f, Ease::Linear};
  };

  explicit GoalButton(const Config& config) : config(config) {}

  void Init(const Goal& shown);
  void ResetObject() override;

  const Goal* GetGoal() const { return goal; }
  /// Where the stars fly to.
  Object& ParticleTarget() const { return *config.particleTarget; }
  bool Interactable() const;

  void Clicked();
  /// Counts the cost down to nothing.
  void PlayCompletedAnimation();

 private:
  /// A cost that is changed remotely is not announced.
  void OnUpdate() override;
  void UpdateCost();
  void UpdateAnimator();

  Config config;
  const Goal* goal = nullptr;
  int shownCost = 0;
  Tween completedTween;
};

Template<GoalButton> GoalButtonTemplate();

/// Flies the stars of a purchase from the counter to the goal's button, and then closes the list.
class GoalCompletedEffect final : public Component, public virtual IReset {
 public:
  struct Config {
    CurrencyLabel* starLabel = nullptr;
    ParticleSystem* starParticles = nullptr;
    ParticleSystemTargetPosition* targetPosition = nullptr;
    AudioSource* starSound = nullptr;
    int maxStarCount = 10;
    float starBustDuration = 1.25f;
    float totalAnimationDuration = 2;
  };

  explicit GoalCompletedEffect(const Config& config) : config(config) {}

  void ResetObject() override {}
  /// As a first step of the town's sequence for that goal.
  void Play(GoalButton& goalButton);

 private:
  Task<> EffectRoutine(GoalButton* goalButton);
  Routine PlaySound(int count, float interval);

  Config config;
  RoutineHandle soundRoutine;
};

}  // namespace tavrin
