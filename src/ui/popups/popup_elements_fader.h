#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/ui_rect.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Fades and slides a popup's elements into their places, one after the other.
class PopupElementsFader final : public Component, public virtual IReset {
 public:
  struct Config {
    std::vector<Handle<CanvasGroup>> groups;
    float delayBetweenElements = 0.08f;
    /// Where an element starts, from its place.
    Vector2 fadeInOffset{0, -40};
    /// Its delay is not used.
    TweenParamSet fadeInParam{0.25f, Ease::OutCubic};
  };

  explicit PopupElementsFader(Config config) : config(std::move(config)) {}

  void Init() { ClearAlphas(); }
  void ResetObject() override { KillTween(); }

  void FadeInElements();
  void HideElements();
  /// Ends the fade with every element in its place.
  void KillTween() { tween.Complete(); }

  void AddElement(CanvasGroup& group) { config.groups.emplace_back(group); }
  void RemoveElement(CanvasGroup& group);

 private:
  void ClearAlphas();

  Config config;
  Tween tween;
};

}  // namespace tavrin
