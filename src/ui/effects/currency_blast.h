#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/numbers/ranges.h"
#include "core/pooling/spawn_manager.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"

namespace tavrin {

/// One coin or star of a blast. Each of its four animations takes the place of the last of its kind.
class CurrenyParticle final : public RectComponent, public virtual IReset {
 public:
  /// The animator has the bool "Stretch".
  CurrenyParticle(CanvasGroup& canvasGroup, Animator& animator) : canvasGroup(canvasGroup), animator(animator) {}

  void Init();
  void ResetObject() override;

  void SetAlpha(float alpha) { canvasGroup.SetAlpha(alpha); }
  void Stretch();
  void MoveAnimation(Vector2 target, const TweenParamCurveSet& p, Tween::Callback onFinished = {});
  void ScaleAnimation(Vector2 scale, const TweenParamCurveSet& p, Tween::Callback onFinished = {});
  void FadeAnimation(float alpha, const TweenParamCurveSet& p, Tween::Callback onFinished = {});
  /// Turns its top towards the way from `from` to `to`.
  void RotationAnimation(Vector2 from, Vector2 to, const TweenParamCurveSet& p, Tween::Callback onFinished = {});

 private:
  CanvasGroup& canvasGroup;
  Animator& animator;
  Tween fadeTween, moveTween, scaleTween, rotateTween;
};

/// A particle that shows `icon`.
Template<CurrenyParticle> CurrenyParticleTemplate(Sprite icon);

namespace CurrencyBlast {

/// Bursts particles out in a ring, and then flies them one by one to a counter.
class CurrencyBlastEffect final : public Component, public virtual IReset {
 public:
  struct Config {
    Template<CurrenyParticle> particleTemplate;
    TweenParamCurveSet fadeInParam{0.1f};
    TweenParamCurveSet explodeParam{0.35f, CurveOf(Ease::OutCubic)};
    TweenParamCurveSet rotateParam{0.35f, CurveOf(Ease::InOutSine)};
    TweenParamCurveSet moveParam{0.5f, CurveOf(Ease::InCubic)};
    TweenParamCurveSet scaleParam{0.15f, 0.42f, CurveOf(Ease::InQuad)};
    Range explodeRadius{200, 250};
    float delayBeforeMove = 0.25f;
    float delayBetweenMove = 0.05f;
  };

  explicit CurrencyBlastEffect(Config config) : config(std::move(config)) {}

  /// Both points are anchored positions, measured from the middle of its rectangle. It ends a blast that is under way.
  void Init(int particleCount, Vector2 origin, Vector2 finalPosition);
  /// Gives the particles back. The listeners stay.
  void ResetObject() override;

  Vector2 FinalPosition() const { return finalPosition; }

  Event<> OnParticleReachedFinalPosition;
  Event<> OnFinished;

 private:
  Routine Blast();

  Config config;
  Vector2 finalPosition;
  std::vector<Handle<CurrenyParticle>> particleList;
  RoutineHandle animationRoutine;
};

}  // namespace CurrencyBlast

/// Marks a pooled effect that goes back when the level is reset.
class CurrencyBlastParticleEffect final : public PooledComponent<ResetLevelSignal> {
 public:
  void Init() { RegisterForDespawn(); }
  void ResetObject() override { UnregisterFromDespawn(); }
};

}  // namespace tavrin
