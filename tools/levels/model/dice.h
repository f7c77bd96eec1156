#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/random/seeded_random.h"
#include "levels/model/cells.h"

namespace tavrin::levels {

/// Random draws that depend on a text alone, so that each level can be made on any thread, in any order.
class Dice final {
 public:
  explicit Dice(std::string_view seed) : random(Hash(seed)) {}

  /// Within 0..count, `count` excluded.
  int Below(std::ptrdiff_t count) { return random.Next(static_cast<int>(count)); }
  /// Both ends included.
  int Between(int min, int max) { return random.NextInclusive(min, max); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class List>
  auto Pick(const List& list) {
    return list[Below(std::ssize(list))];
  }

  /// One of the cells, of which there must be some.
  Cell PickCell(Mask cells) {
    for (int skip = Below(CountOf(cells)); skip > 0; --skip) cells &= cells - 1;
    return FirstOf(cells);
  }

  template <class List>
  void Shuffle(List& list) {
    for (auto count = std::ssize(list); count > 1; --count) std::swap(list[count - 1], list[Below(count)]);
  }

 private:
  static int Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash >> 1);
  }

  SeededRandom random;
};

}  // namespace tavrin::levels
