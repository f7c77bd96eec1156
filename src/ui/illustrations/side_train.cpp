/*
 * Draws the moving parts of a train in side view from distance and time alone, with no state
 * between calls.
 */
#include "ui/illustrations/side_train.h"

namespace tavrin {

void PaintWheels(const Painter& engine, float carriageX, float distance) {
  const auto wheel = [&](Sprite sprite, float x, float radius) {
    // The centre lies one radius above the rail, and rolling right turns the wheel clockwise: 32
    // along at radius 32 is about -57 degrees.
    engine.Put(sprite, {.at = {x, radius}, .angle = -glm::degrees(distance / radius)});
  };
  wheel("story/wheels/driving", -100, 46);
  for (const float x : {20.0f, 100.0f}) wheel("story/wheels/engine", x, 32);
  for (const float x : {-62.0f, 62.0f}) wheel("story/wheels/carriage", carriageX + x, 32);
}

void PaintSmoke(const Painter& painter, Vector2 funnel, Vector2 drift, float time, float secondsPerPuff) {
  constexpr int kPuffs = 5;
  for (int i = 0; i < kPuffs; ++i) {
    // Puffs start secondsPerPuff apart and live for five times that.
    const float age = glm::fract((time / secondsPerPuff + static_cast<float>(i)) / kPuffs);
    painter.Put("ui/fx/puff", {.at = funnel + drift * Vector2(age * age, age),
                               .angle = 40 * age * (Scatter(i) - 0.3f),
                               .scale = 1.35f * std::sqrt(age),
                               .alpha = 3 * (1 - age)});
  }
}

}  // namespace tavrin
