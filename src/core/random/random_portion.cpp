/*
 * Starts from equal shares and then moves random amounts between random pairs, so the sum stays
 * put while the portions drift apart. The overloads that take a total build on the fractions: one
 * scales them, the other rounds them to whole numbers and lets the last portion absorb the
 * difference. All randomness comes from the generator passed in, so the order of draws decides the
 * result.
 */
#include "core/random/random_portion.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

float RoundToHundredths(double value) { return static_cast<float>(std::nearbyint(value * 100) / 100); }

}  // namespace

// Only the drawn part is rounded, not `min`. The rounding can reach `max` itself: between 0 and 1,
// a draw of 0.996 gives 1.
float RandomPortion::RandomBetween(float min, float max, SeededRandom& random) {
  return RoundToHundredths(random.NextDouble() * (max - min)) + min;
}

std::vector<float> RandomPortion::Generate(int count, float min, float max, SeededRandom& random) {
  if (count <= 0) return {};
  // The rounding decides how far the sum is from 1: three shares of 0.33 make 0.99.
  const float share = RoundToHundredths(1.0f / static_cast<float>(count));
  std::vector<float> fractions(static_cast<std::size_t>(count), share);
  for (int pass = 0; pass < RANDOMIZE_LOOP_COUNT; ++pass) {
    // The limit is what a portion still at its starting share can give without falling below
    // `min`.
    const float amount = RandomBetween(0, share - min, random);
    float& giver = fractions[random.Next(count)];
    float& taker = fractions[random.Next(count)];
    // A refused transfer has already used its three draws, so each pass advances the generator
    // equally.
    if (&giver == &taker || giver - amount < min || taker + amount > max) continue;
    giver -= amount;
    taker += amount;
  }
  return fractions;
}

std::vector<float> RandomPortion::Generate(float total, int count, float min, float max, SeededRandom& random) {
  std::vector<float> portions = Generate(count, min, max, random);
  for (float& portion : portions) portion *= total;
  return portions;
}

std::vector<int> RandomPortion::Generate(int total, int count, int min, int max, SeededRandom& random) {
  std::vector<int> portions(static_cast<std::size_t>(std::max(count, 0)));
  // This also keeps a total of 0 out of the divisions below; the result is then `count` zeros.
  if (total <= 0 || portions.empty()) return portions;

  const auto whole = static_cast<float>(total);
  const std::vector<float> fractions =
      Generate(count, static_cast<float>(min) / whole, static_cast<float>(max) / whole, random);
  std::int64_t rest = total;
  for (int i = 0; i < count - 1; ++i) {
    portions[i] = static_cast<int>(std::llround(fractions[i] * whole));
    rest -= portions[i];
  }
  // With a total of 10 and four fractions of 0.25, the first three round from 2.5 to 3 and the
  // last gets 1.
  portions.back() = static_cast<int>(rest);
  return portions;
}

}  // namespace tavrin
