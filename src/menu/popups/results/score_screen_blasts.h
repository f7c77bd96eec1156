#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"

namespace tavrin {

/// One flying icon.
Template<CanvasGroup> BlastParticleTemplate(Sprite icon);

/// Flies pooled icons between two objects of its canvas.
class BaseBlast : public Component, public virtual IReset {
 public:
  void Init() {}
  void ResetObject() override;

 protected:
  CanvasGroup& Spawn(const Template<CanvasGroup>& recipe, const Object& start);
  void Despawn(CanvasGroup& particle);

 private:
  std::vector<CanvasGroup*> particles;
};

/// All at once, each on a curve of its own.
class ScoreScreenBlast final : public BaseBlast {
 public:
  struct Config {
    Template<CanvasGroup> particleTemplate;
    Object* startPosition = nullptr;
    Object* endPosition = nullptr;
    TweenParamCurveSet blastParam{0.7f, CurveOf(Ease::InOutSine)};
    int blastParticleCount = 8;
    /// How far from the middle of its own rectangle a curve may be pulled.
    Vector2 pivotRandomness{700, 600};
  };

  explicit ScoreScreenBlast(Config config) : config(std::move(config)) {}

  void CreateBlast();

 private:
  Config config;
};

/// One after the other along one curve, shrinking and fading.
class TrophyBlastEffect final : public BaseBlast {
 public:
  struct Config {
    Template<CanvasGroup> particleTemplate;
    Object* startPosition = nullptr;
    Object* endPosition = nullptr;
    Object* pivot = nullptr;
    /// The time over which they leave.
    float duration = 0.45f;
    TweenParamCurveSet moveParam{0.5f, CurveOf(Ease::InSine)};
    TweenParamCurveSet scaleParam{0.6f, CurveOf(Ease::InBack)};
    TweenParamCurveSet fadeParam{0.6f, CurveOf(Ease::InCubic)};
  };

  explicit TrophyBlastEffect(Config config) : config(std::move(config)) {}

  void ResetObject() override;
  void CreateBlast(int count);

 private:
  void CleanParticles() { BaseBlast::ResetObject(); }

  Config config;
  Tween tween;
};

}  // namespace tavrin
