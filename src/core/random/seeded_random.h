#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

/// Knuth's subtractive generator. Levels and scenery are drawn from it, so its sequence must never change.
class SeededRandom final {
 public:
  /// Seeded from the run's shared random source.
  SeededRandom();
  /// A seed and its negation give the same sequence.
  explicit SeededRandom(int seed);

  /// From 0 up to, but not including, the largest int.
  int Next();
  /// `max` is excluded; an empty range gives its lower bound. Throws if `max` is below that bound.
  int Next(int max) { return Next(0, max); }
  int Next(int min, int max);
  /// Both bounds are included.
  int NextInclusive(int min, int max);
  /// Within 0..1, 1 excluded.
  double NextDouble();

 private:
  int Draw(int min, std::int64_t span);

  std::array<int, 56> table{};
  int next = 0;
  int nextLagged = 21;
};

namespace ThreadSafeRandom {

/// The calling thread's own generator. The main thread's belongs to the run, and follows its seed.
SeededRandom& Random();

}  // namespace ThreadSafeRandom

}  // namespace tavrin
