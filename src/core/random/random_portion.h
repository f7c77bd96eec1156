#pragma once

#include <vector>

#include "core/random/seeded_random.h"

namespace tavrin {

/// Splits a whole into random portions. A count of 0 or less gives none.
namespace RandomPortion {

inline constexpr int RANDOMIZE_LOOP_COUNT = 20;

/// `min` plus a draw from 0..`max - min` that is rounded to two decimals.
float RandomBetween(float min, float max, SeededRandom& random);

/// Fractions within `min`..`max` that sum to about 1: each starts as 1 / `count`, rounded to two decimals.
std::vector<float> Generate(int count, float min, float max, SeededRandom& random = ThreadSafeRandom::Random());
/// Those fractions of `total`.
std::vector<float> Generate(float total, int count, float min, float max,
                            SeededRandom& random = ThreadSafeRandom::Random());
/// Whole numbers that sum to exactly `total`; the last takes the rest, even outside `min`..`max`.
std::vector<int> Generate(int total, int count, int min, int max, SeededRandom& random = ThreadSafeRandom::Random());

}  // namespace RandomPortion

}  // namespace tavrin
