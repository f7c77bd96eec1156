#pragma once

#include <vector>

#include "core/random/array_helper.h"
#include "engine/run/console.h"

namespace tavrin {

/// Draws from the caller's array, which must outlive it. Each draw makes its element less likely and the others more
/// so.
template <class T>
class WeightedRandom final {
 public:
  explicit WeightedRandom(std::span<const T> array)
      : array(array), weights(array.size(), 1), avoidIndexes(array.size()) {}
  /// Elements beyond the given weights get 0.
  WeightedRandom(std::span<const T> array, std::span<const float> initialWeights)
      : array(array), weights(array.size()), avoidIndexes(array.size()) {
    SetWeights(initialWeights);
  }

  void SetSeed(int seed) { random = SeededRandom(seed); }
  void SetReductionFactor(float factor) { reductionFactor = factor; }

  /// Its weight becomes 0 at the next `SetWeights`, or after the next draw.
  void AvoidIndex(int index) { avoidIndexes.at(static_cast<std::size_t>(index)) = true; }
  void ResetAvoidIndex() { avoidIndexes.assign(array.size(), false); }

  void SetWeights(std::span<const float> newWeights) {
    for (std::size_t i = 0; i < std::min(weights.size(), newWeights.size()); ++i)
      weights[i] = avoidIndexes[i] ? 0 : newWeights[i];
  }
  void ResetWeights() { weights.assign(array.size(), 1); }
  const std::vector<float>& Weights() const { return weights; }

  /// With no weight above 0 it logs an error and gives a default `T`.
  T Select() {
    const int chosen = ArrayHelper::IndexAtShare(weights, random.NextDouble());
    if (chosen < 0) {
      Console::Error("[WeightedRandom]: Nothing was selected, the code has some bugs!");
      return T{};
    }
    for (int i = 0; i < std::ssize(weights); ++i) {
      const float raised = avoidIndexes[i] ? 0 : weights[i] + reductionFactor;
      weights[i] = Clamp01(i == chosen ? weights[i] - reductionFactor : raised);
    }
    return array[chosen];
  }

 private:
  std::span<const T> array;
  std::vector<float> weights;
  std::vector<bool> avoidIndexes;
  SeededRandom random;
  float reductionFactor = 0;
};

}  // namespace tavrin
