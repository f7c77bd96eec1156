#pragma once

#include <optional>
#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin {

/// Slides its rectangle away, and takes its input, while any of its flags is on.
class HideDuringAnimations final : public RectComponent, public virtual IReset {
 public:
  /// An axis without a value stays as it is.
  struct IndividualVector2 {
    std::optional<float> x, y;
  };
  struct Config {
    std::vector<BoolGameSetting*> flags;
    CanvasGroup* canvasGroup = nullptr;
    IndividualVector2 hidePosition;
    TweenParamSet tweenParam{0.4f, Ease::InOutCubic};
  };

  explicit HideDuringAnimations(Config config) : config(std::move(config)) {}

  /// It is shown where it lies now.
  void Init();
  void ResetObject() override;
  void ValueChanged();
  bool AnyFlagActive() const;

 private:
  Config config;
  Tween tween;
  Vector2 showPosition;
};

/// Keeps a flag on once the town is finished.
class HideWhenAllGoalsCompleted final : public Component, public virtual IReset {
 public:
  explicit HideWhenAllGoalsCompleted(BoolGameSetting& hideFlagValue) : hideFlagValue(hideFlagValue) {}

  void Init();
  void ResetObject() override;
  void AreaSaveChanged();

 private:
  BoolGameSetting& hideFlagValue;
};

/// The last area is marked completed: stars go to the bank from now on.
bool IsTownFinished();

}  // namespace tavrin
