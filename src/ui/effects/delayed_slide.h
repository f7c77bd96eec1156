#pragma once

#include <functional>
#include <optional>

#include "core/animation/tween_param_set.h"

namespace tavrin {

class IDelayedSliderTargetProvider {
 public:
  virtual ~IDelayedSliderTargetProvider() = default;
  /// The anchored position of that item when it is shown.
  virtual Vector2 GetShowPosition(int index) const = 0;
};

/// Slides the children of its object in and out, one after the other.
class DelayedSlideUIAnimationBase : public Component {
 public:
  struct Config {
    /// Its delay is not used.
    TweenParamSet moveParam{0.35f, Ease::OutBack};
    float delayBetweenAnimation = 0.06f;
    Vector2 hideOffset;
  };

  /// The provider outlives it.
  virtual void Init(const IDelayedSliderTargetProvider& provider) { targetProvider = &provider; }
  virtual void Move(const std::function<Vector2(int)>& getPosition, std::optional<TweenParamSet> overrideParam = {},
                    std::optional<float> overrideDelay = {});
  virtual void Show();
  virtual void Hide();

 protected:
  explicit DelayedSlideUIAnimationBase(const Config& config) : config(config) {}

  virtual float CalculateDelay(int index) const { return config.delayBetweenAnimation * static_cast<float>(index); }

 private:
  Config config;
  const IDelayedSliderTargetProvider* targetProvider = nullptr;
};

}  // namespace tavrin
