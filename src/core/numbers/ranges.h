#pragma once

#include <fmt/format.h>

#include "core/random/seeded_random.h"
#include "engine/run/random.h"

namespace tavrin {

/// Two bounds with arithmetic, bound by bound. Nothing keeps them in order.
template <class T>
struct BasicRange {
  T Minimum{};
  T Maximum{};

  /// When the bounds are crossed, `Minimum` is tested first.
  float Clamp(T value) const { return static_cast<float>(value < Minimum ? Minimum : std::min(value, Maximum)); }
  bool IsWithin(double value) const { return Minimum <= value && value <= Maximum; }
  std::string ToString() const { return fmt::format("[Range {} To {}]", Minimum, Maximum); }

  friend bool operator==(BasicRange, BasicRange) = default;
  friend BasicRange operator+(BasicRange a, BasicRange b) { return {a.Minimum + b.Minimum, a.Maximum + b.Maximum}; }
  friend BasicRange operator-(BasicRange a, BasicRange b) { return {a.Minimum - b.Minimum, a.Maximum - b.Maximum}; }
  friend BasicRange operator*(BasicRange a, BasicRange b) { return {a.Minimum * b.Minimum, a.Maximum * b.Maximum}; }
  friend BasicRange operator/(BasicRange a, BasicRange b) { return {a.Minimum / b.Minimum, a.Maximum / b.Maximum}; }
  friend BasicRange operator*(BasicRange a, T f) { return a * BasicRange{f, f}; }
  friend BasicRange operator*(T f, BasicRange a) { return a * f; }
  friend BasicRange operator/(BasicRange a, T f) { return a / BasicRange{f, f}; }
  friend BasicRange operator/(T f, BasicRange a) { return BasicRange{f, f} / a; }
};

using Range = BasicRange<float>;
using RangeInt = BasicRange<int>;

inline namespace RangeExtensions {

inline float GetRandom(Range range) { return Random::Range(range.Minimum, range.Maximum); }
inline float GetRandom(Range range, SeededRandom& random) {
  return static_cast<float>(range.Minimum + (range.Maximum - range.Minimum) * random.NextDouble());
}
/// Never gives `Maximum`.
inline int GetRandom(RangeInt range) { return Random::Range(range.Minimum, range.Maximum); }
/// May give `Maximum`.
inline int GetRandom(RangeInt range, SeededRandom& random) {
  return random.NextInclusive(range.Minimum, range.Maximum);
}

inline float Clamp(Range range, float value) { return range.Clamp(value); }
inline bool LieWithin(Range range, float value) { return range.IsWithin(value); }

}  // namespace RangeExtensions

/// Two bounds that both belong to the range.
template <class T>
struct MinMax {
  T Min{};
  T Max{};

  bool IsWithin(double value) const { return Min <= value && value <= Max; }
  friend bool operator==(MinMax, MinMax) = default;
};

using MinMaxInt = MinMax<int>;
using MinMaxFloat = MinMax<float>;

/// The limits between which a tuning tool lets a pair of bounds be dragged.
using MinMaxIntSliderAttribute = MinMax<int>;
using MinMaxFloatSliderAttribute = MinMax<float>;

/// These draw as `GetRandom` does: a whole `Max` comes only from a given generator.
namespace MinMaxExtensions {

template <class T>
T Random(MinMax<T> range) {
  return GetRandom(BasicRange<T>{range.Min, range.Max});
}
template <class T>
T Random(MinMax<T> range, SeededRandom& random) {
  return GetRandom(BasicRange<T>{range.Min, range.Max}, random);
}

}  // namespace MinMaxExtensions

}  // namespace tavrin

template <class T>
struct std::hash<tavrin::BasicRange<T>> {
  std::size_t operator()(tavrin::BasicRange<T> range) const {
    return std::hash<T>()(range.Minimum) * 31 + std::hash<T>()(range.Maximum);
  }
};
