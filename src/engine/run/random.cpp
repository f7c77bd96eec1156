/*
 * Advances one 64-bit state per run, so a draw of any kind shifts all the later ones.
 */
#include "engine/run/random.h"

#include "engine/run/run.h"

namespace tavrin {

Random::Random() : state(Run::Current().GetOptions().seed) {}

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = PerRun<Random>().state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to
// 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since `max - min` can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

Vector2 Random::InsideUnitCircle() {
  // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
  const float radius = std::sqrt(Value());
  return UnitVectorAt(Range(0.0f, 360.0f)) * radius;
}

}  // namespace tavrin
