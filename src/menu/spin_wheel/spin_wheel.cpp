/*
 * Spins the prize wheel, places its tiles and passes on a click for the double reward. StartWheel
 * runs a tween whose updates tick the pegs and whose end dispatches OnWheelStopped. The radial
 * layout works only between its Init and ResetObject, and has to run again whenever the number of
 * children changes.
 */
#include "menu/spin_wheel/spin_wheel.h"

#include <cmath>
#include <numbers>

#include "core/random/array_helper.h"
#include "engine/canvas/button.h"
#include "engine/canvas/ui_rect.h"
#include "menu/spin_wheel/spin_wheel_popup.h"
#include "ui/kit/style.h"

namespace tavrin {

void SpinWheel::StartWheel() {
  rotationTween.Kill();
  // The turn is relative, so a spin that was cut short must be undone first, or the wheel would
  // rest askew.
  GetObject().SetLocalRotation(0);
  lastPeg = 0;
  const int turns = Random::Range(config.spinRange.Minimum, config.spinRange.Maximum);
  // Rotations are anticlockwise.
  const float degrees = static_cast<float>(turns) * 360 * (config.spinClockwise ? -1.0f : 1.0f);
  rotationTween = Tween::RotateBy(GetObject(), degrees, config.spinParam)
                      .SetRealTime()
                      .OnUpdate([this] {
                        // Twelve pegs are 30 degrees apart, so -65 degrees gives peg 2; clockwise
                        // angles are negative. Several pegs passed within one update tick once.
                        const int peg = static_cast<int>(std::abs(GetObject().LocalRotation()) / (360.0f / kPegs));
                        if (std::exchange(lastPeg, peg) != peg) kit::PlayUiSound("ui/wheel_tick");
                      })
                      .OnComplete([this] { OnWheelStopped.Dispatch(); });
}

void SpinWheelRadialLayout::Init() { parent = &GetObject().Get<UIRect>(); }

void SpinWheelRadialLayout::FixLayout() const {
  if (!parent) return;
  const Object& holder = parent->GetObject();
  const int count = holder.ChildCount();
  for (int i = 0; i < count; ++i) {
    const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i);
    const float radians = angle * std::numbers::pi_v<float> / 180;
    // Sine for x and cosine for y put angle 0 at the top and go clockwise. With six children and a
    // radius of 250, child 1 is at 60 degrees, about (217, 125), and is turned by 30 - 90 = -60
    // degrees.
    const Vector2 position(radius * std::sin(radians), radius * std::cos(radians));
    Object& child = holder.Child(i);
    if (UIRect* rect = child.Find<UIRect>()) {
      rect->SetAnchoredPosition(position);
    } else {
      child.SetLocalPosition(position);
    }
    child.SetLocalRotation(std::atan2(position.y, position.x) * 180 / std::numbers::pi_v<float> - 90);
  }
}

void SpinWheelSpriteRandomizer::Randomize() {
  if (!rotations.empty()) GetObject().SetLocalRotation(ArrayHelper::SelectRandom(rotations));
}

void DoubleRewardButton::Init() { button.OnClick().AddListener(this, &DoubleRewardButton::Clicked); }

void DoubleRewardButton::ResetObject() { button.OnClick().RemoveListeners(this); }

void DoubleRewardButton::Clicked() { spinWheelPopup.GiveDoubleReward(); }

}  // namespace tavrin
