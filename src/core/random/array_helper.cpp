/*
 * Draws an index by weight: both public draws hand a share of the total to `PickedIndex`, which
 * turns a result of -1 into an exception.
 */
#include "core/random/array_helper.h"

#include <numeric>

namespace tavrin {
namespace {

int PickedIndex(std::span<const float> probabilities, double share) {
  const int index = ArrayHelper::IndexAtShare(probabilities, share);
  if (index < 0) throw std::runtime_error("Cannot selected index, array is empty!");
  return index;
}

}  // namespace

// Weights 1, 0, 3 with share 0.5 start at 2, fall to 1, then to -2, giving index 2. Without a
// positive weight the result is -1.
int ArrayHelper::IndexAtShare(std::span<const float> weights, double share) {
  double rest = share * std::accumulate(weights.begin(), weights.end(), 0.0f);
  int lastPossible = -1;
  for (int i = 0; i < std::ssize(weights); ++i) {
    rest -= weights[i];
    // Otherwise a share of 0 would pick a leading zero weight.
    if (!(weights[i] > 0)) continue;
    if (rest <= 0) return i;
    lastPossible = i;
  }
  // Rounding in the sum may leave a sliver beyond the last weight.
  return lastPossible;
}

int ArrayHelper::GetRandomIndexByProbability(std::span<const float> probabilities) {
  return PickedIndex(probabilities, Random::Value());
}

int ArrayHelper::GetRandomIndexByProbability(std::span<const float> probabilities, SeededRandom& random) {
  return PickedIndex(probabilities, random.NextDouble());
}

}  // namespace tavrin
