#pragma once

#include <vector>

#include "engine/time/tween.h"

namespace tavrin {

/// Tweens to be killed together. One that ends leaves the list by itself.
class TweenList final : public Tracked {
 public:
  void Add(Tween tween);
  void Remove(Tween tween) { std::erase(tweens, tween); }
  /// Without completing them.
  void Kill();

  int Count() const { return static_cast<int>(tweens.size()); }
  auto begin() const { return tweens.begin(); }
  auto end() const { return tweens.end(); }

 private:
  std::vector<Tween> tweens;
};

}  // namespace tavrin
