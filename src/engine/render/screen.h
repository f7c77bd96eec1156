#pragma once

#include "engine/math/vector.h"
#include "engine/run/event.h"

namespace tavrin {

/// The viewport, as the game sees it. Screen points are pixels from its bottom left. It needs no window.
class Screen final {
 public:
  /// 540x960 until somebody sets it.
  static Vector2Int Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// Width over height.
  static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

  static void SetSize(Vector2Int value);
  /// After the size has changed.
  static Event<>& OnResized();

 private:
  Vector2Int size{540, 960};
  Event<> resized;
};

}  // namespace tavrin
