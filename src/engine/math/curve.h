#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/ease.h"
#include "engine/math/vector.h"

namespace tavrin {

/// A value that changes with time, given by keys. Before the first key and after the last it stands still, and two keys
/// at one time make it jump.
template <class T>
class Keyframes final {
 public:
  struct Key {
    float time = 0;
    T value{};
    /// How the value comes here from the key before.
    Ease ease = Ease::Linear;
  };

  /// A constant.
  Keyframes(const T& value) : keys{Key{0, value}} {}
  /// At least one key, in the order of time: `Curve{{0, 0}, {0.7f, 1.1f, Ease::OutQuad}, {1, 1}}`.
  Keyframes(std::initializer_list<Key> keys) : Keyframes(std::vector<Key>(keys)) {}
  explicit Keyframes(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
      throw std::invalid_argument("A curve needs keys, in the order of time");
    }
  }

  const std::vector<Key>& GetKeys() const { return keys; }

  T Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }

 private:
  std::vector<Key> keys;
};

using Curve = Keyframes<float>;
/// Colours over the times 0..1.
using Gradient = Keyframes<Color>;

/// From (0, 0) to (1, 1), by `ease`.
inline Curve CurveOf(Ease ease) { return {{0, 0}, {1, 1, ease}}; }

}  // namespace tavrin
