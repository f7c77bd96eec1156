#pragma once

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "state/town/game_areas.h"

namespace tavrin {

class Animator;
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class TextLabel;

/// The badge that counts the goals which the player can afford, each by itself.
class BuildButtonNotification final : public Component, public virtual IReset {
 public:
  BuildButtonNotification(CanvasGroup& canvasGroup, TextLabel& countLabel)
      : canvasGroup(canvasGroup), countLabel(countLabel) {}

  void Init();
  void ResetObject() override;

  void UpdateCurrentArea();
  void UpdateUI();
  int GetAffordableGoalsCount() const;

 private:
  CanvasGroup& canvasGroup;
  TextLabel& countLabel;
  const AreaData* currentArea = nullptr;
};

/// Opens the list of goals, and shows how far the area is built. It goes once all of it is.
class BuildButton final : public Component, public virtual IReset {
 public:
  struct Config {
    Button* button = nullptr;
    AudioSource* clickSound = nullptr;
    Animator* animator = nullptr;
    BuildButtonNotification* notification = nullptr;
    Image* mainProgress = nullptr;
    /// Lies under the main bar, and runs ahead of it in a colour of its own as a building is added.
    Image* progressIncreased = nullptr;
    Color increasedColor = Color::White();
    Object* progressParent = nullptr;
    /// The bar's height at its peak, as a factor.
    float progressSize = 1.7f;
    TweenParamSet progressParam{0.5f, Ease::OutCubic};
    TweenParamSet progressSizeParam{0.25f, Ease::OutBack};
    TweenParamSet backToNormalParam{0.25f, Ease::InOutSine};
  };

  explicit BuildButton(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  void Clicked();
  void UpdateCurrentArea();
  void UpdateAnimator();
  void UpdateUI();
  void GoalCompleted();
  void PlayImpact();

 private:
  Config config;
  Tween tween;
  const AreaData* currentArea = nullptr;
};

/// A new child that fills `parent`.
BuildButton& AddBuildButton(Object& parent);

}  // namespace tavrin
