/*
 * Fills a table of 55 numbers from the seed, then produces each new number by subtracting two
 * table entries and storing the result back. Every bounded or fractional draw goes through
 * `Next()` and so moves the sequence on by exactly one step. `ThreadSafeRandom` chooses between a
 * generator kept with the run and one kept with the thread.
 */
#include "core/random/seeded_random.h"

#include <chrono>
#include <limits>
#include <thread>
#include <utility>

#include "engine/run/random.h"
#include "engine/run/run.h"

namespace tavrin {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kGoldenSeed = 161803398;

/// `a - b` within 0..kModulus. Large seeds overflow on the way, and the wrapped result is part of the sequence.
int Subtract(int a, int b) {
  // Unsigned subtraction wraps by definition, where signed overflow would be undefined. For 3 - 5
  // the difference is -2, which becomes 2147483645.
  const auto difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
  return difference < 0 ? difference + kModulus : difference;
}

// Read while the program's statics are initialised, which normally happens on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

SeededRandom::SeededRandom() : SeededRandom(static_cast<int>(Random::Bits() >> 33)) {}

SeededRandom::SeededRandom(int seed) {
  // The smallest int has no positive counterpart, so it shares the sequence of the largest.
  int previous = kGoldenSeed - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
  int current = 1;
  table[55] = previous;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 have no common factor, so the steps 21, 42, 8 and so on fill slots 1 to 54 once
    // each. Slot 0 stays unused.
    table[21 * i % 55] = current;
    previous = std::exchange(current, Subtract(previous, current));
  }
  for (int pass = 0; pass < 4; ++pass) {
    // The table is updated in place: from `i` = 25 on, the subtracted entry was already changed in
    // this pass. The order of the loop is therefore part of the sequence.
    for (int i = 1; i <= 55; ++i) table[i] = Subtract(table[i], table[1 + (i + 30) % 55]);
  }
}

int SeededRandom::Next() {
  // Both positions run from 1 to 55 and wrap back to 1, keeping their distance.
  next = next % 55 + 1;
  nextLagged = nextLagged % 55 + 1;
  // The cap keeps `NextDouble` below 1, and the capped value is also what later draws subtract
  // from.
  return table[next] = std::min(Subtract(table[next], table[nextLagged]), kModulus - 1);
}

double SeededRandom::NextDouble() { return Next() * (1.0 / kModulus); }

// The span is 64-bit because the distance between two ints may not fit an int.
int SeededRandom::Next(int min, int max) { return Draw(min, std::int64_t{max} - min); }
int SeededRandom::NextInclusive(int min, int max) { return Draw(min, std::int64_t{max} - min + 1); }

// A fraction of 0.5 with `min` 1 and a span of 6 gives 1 + 3 = 4. A span of 0 gives `min`, but
// still uses up a draw.
int SeededRandom::Draw(int min, std::int64_t span) {
  if (span < 0) throw std::invalid_argument("The bounds of a random draw are reversed");
  return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

SeededRandom& ThreadSafeRandom::Random() {
  // Before a run exists, the main thread falls through to a thread-local generator like the
  // others.
  if (std::this_thread::get_id() == kMainThread && Run::Exists()) {
    struct MainGenerator {
      SeededRandom random;
    };
    return PerRun<MainGenerator>().random;
  }
  // The thread's id is mixed in so that threads starting in the same millisecond can still get
  // different seeds.
  const auto seed = [] {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    return static_cast<int>(static_cast<std::size_t>(ticks) * 31 +
                            std::hash<std::thread::id>()(std::this_thread::get_id()));
  };
  // The seed is computed only on a thread's first call that gets here.
  thread_local SeededRandom local(seed());
  return local;
}

}  // namespace tavrin
