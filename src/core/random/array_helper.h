#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/random/seeded_random.h"
#include "engine/run/random.h"

namespace tavrin {

/// Picks from arrays and vectors. Without a generator they use the run's shared source. An empty array throws.
namespace ArrayHelper {

template <class Array>
int CountToPickFrom(const Array& array) {
  if (std::empty(array)) throw std::out_of_range("Cannot selected index, array is empty!");
  return static_cast<int>(std::size(array));
}

template <class Array>
int GetRandomIndex(const Array& array) {
  return Random::Range(0, CountToPickFrom(array));
}
template <class Array>
int GetRandomIndex(const Array& array, SeededRandom& random) {
  return random.Next(CountToPickFrom(array));
}

/// Each index in proportion to its entry. Throws if no entry is above zero.
int GetRandomIndexByProbability(std::span<const float> probabilities);
int GetRandomIndexByProbability(std::span<const float> probabilities, SeededRandom& random);

template <class Array>
const auto& SelectRandom(const Array& array) {
  return array.at(GetRandomIndex(array));
}
template <class Array>
const auto& SelectRandom(const Array& array, SeededRandom& random) {
  return array.at(GetRandomIndex(array, random));
}
template <class Array>
const auto& SelectRandom(const Array& array, std::span<const float> probabilities) {
  return array.at(GetRandomIndexByProbability(probabilities));
}
template <class Array>
const auto& SelectRandom(const Array& array, std::span<const float> probabilities, SeededRandom& random) {
  return array.at(GetRandomIndexByProbability(probabilities, random));
}

template <class M, class Array>
bool InArray(const M& main, const Array& array) {
  return std::ranges::find(array, main) != std::ranges::end(array);
}

/// Wraps `value` into 0..`max` - 1; 0 if there is no such range.
constexpr int LoopIndex(int value, int max) {
  if (max <= 0) return 0;
  return value % max + (value % max < 0 ? max : 0);
}

/// The index that lies at `share` (0..1) of the way through the weights, or -1 if none is above zero.
int IndexAtShare(std::span<const float> weights, double share);

}  // namespace ArrayHelper

}  // namespace tavrin
