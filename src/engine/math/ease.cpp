/*
 * Computes an ease from a small table of "in" curves, which `Eased` mirrors or halves to get the
 * "out" and "in-out" forms. The flashes instead run back through `Eased` with a simple ease for
 * each leg.
 */
#include "engine/math/ease.h"

#include <array>

#include "engine/math/vector.h"

namespace tavrin {
namespace {

float Bounce(float t) {
  // Four parabolas of one steepness, counted from the long fall at the end.
  const float x = (1 - t) * 2.75f;
  // The pieces meet at 0, since each height is the square of half its width: at x = 2, 1/4 - 0.5²
  // and 1/16 - 0.25² are both 0.
  const auto hop = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 1.0f / 4);
  return x < 2.5f ? hop(2.25f, 1.0f / 16) : hop(2.625f, 1.0f / 64);
}

/// The "in" form of each family from sine to bounce; the other two forms are made from it.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

float Flash(Ease ease, float share) {
  constexpr std::array kLegEases{Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
  // A zigzag of three legs: 0 at the start, 1 at a third, 0 at two thirds and 1 at the end.
  const float height = 1 - std::abs(std::fmod(share * 3, 2.0f) - 1);
  return Eased(kLegEases.at(static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::Flash)), height);
}

}  // namespace

float Eased(Ease ease, float share) {
  // Pins the ends, which not every formula meets: the exponential one would start at 2^-10.
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  if (ease == Ease::Linear) return share;
  if (ease == Ease::Unset) return share * (2 - share);
  if (ease >= Ease::Flash) return Flash(ease, share);

  // Relies on the enum listing in, out and in-out for each family, in the order of the table.
  // `OutCubic` has index 7: family 7 / 3 = 2, form 7 % 3 = 1, so a share of 0.5 gives 1 - 0.5³ =
  // 0.875.
  const std::size_t index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(share);
  if (index % 3 == 1) return 1 - in(1 - share);
  return share < 0.5f ? in(share * 2) / 2 : 1 - in(2 - share * 2) / 2;
}

}  // namespace tavrin
