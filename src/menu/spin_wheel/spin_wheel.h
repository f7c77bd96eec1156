#pragma once

#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/run/event.h"
#include "engine/time/tween.h"

namespace tavrin {

class Button;
class SpinWheelPopup;
class UIRect;

/// Turns its object a random number of whole turns, and so always comes to rest where it began.
class SpinWheel final : public Component, public virtual IReset {
 public:
  struct RangeInt {
    int Minimum = 3;
    /// Excluded.
    int Maximum = 6;
  };
  struct Config {
    bool spinClockwise = true;
    TweenParamSet spinParam{4, 0.2f, Ease::OutCubic};
    RangeInt spinRange;
  };

  explicit SpinWheel(const Config& config) : config(config) {}

  void StartWheel();
  void ResetObject() override { rotationTween.Kill(); }
  bool IsSpinning() const { return rotationTween.IsActive(); }

  Event<> OnWheelStopped;

 private:
  /// The pegs on the rim, each of which ticks as it passes the pointer.
  static constexpr int kPegs = 12;

  Config config;
  Tween rotationTween;
  int lastPeg = 0;
};

/// Lays the children of its rectangle out on a circle, the first at the top and the rest clockwise, each turned to
/// face outwards.
class SpinWheelRadialLayout final : public Component, public virtual IReset {
 public:
  explicit SpinWheelRadialLayout(float radius) : radius(radius) {}

  void Init();
  void ResetObject() override { parent = nullptr; }
  void FixLayout() const;

 private:
  float radius;
  UIRect* parent = nullptr;
};

/// Turns its object to one of a few angles, so that the wheel's pattern differs from spin to spin.
class SpinWheelSpriteRandomizer final : public Component {
 public:
  /// Degrees.
  explicit SpinWheelSpriteRandomizer(std::vector<float> rotations) : rotations(std::move(rotations)) {}

  void Randomize();

 private:
  std::vector<float> rotations;
};

/// Marks the wheel's reward as doubled.
class DoubleRewardButton final : public Component, public virtual IReset {
 public:
  DoubleRewardButton(Button& button, SpinWheelPopup& spinWheelPopup) : button(button), spinWheelPopup(spinWheelPopup) {}

  void Init();
  void ResetObject() override;
  void Clicked();

 private:
  Button& button;
  SpinWheelPopup& spinWheelPopup;
};

}  // namespace tavrin
