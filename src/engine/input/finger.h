#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector.h"

namespace tavrin {

/// One touch, or one press of the mouse. Copies follow the same touch, and stay readable for good after its release.
/// An empty one reads as a finger that was lifted at the origin. Positions are screen pixels from the bottom left.
class Finger final {
 public:
  /// A finger that stays down longer is held, and neither taps nor swipes.
  static constexpr float kTapSeconds = 0.35f;
  /// How far a swipe goes at least, in the scaled pixels of `SwipeScaledDelta`.
  static constexpr float kSwipeDistance = 50;

  Finger() = default;

  explicit operator bool() const { return touch != nullptr; }
  friend bool operator==(const Finger&, const Finger&) = default;

  /// Still touching the screen. False from the frame of its release on.
  bool IsActive() const { return Read().active; }
  bool IsUp() const { return !IsActive(); }
  bool StartedOverUI() const { return Read().startedOverUI; }
  /// Released within the time of a tap, far enough from where it went down.
  bool IsSwipe() const { return Read().swipe; }

  Vector2 ScreenPosition() const { return Read().position; }
  Vector2 StartScreenPosition() const { return Read().start; }
  /// Where it was in the frame before.
  Vector2 LastScreenPosition() const { return Read().last; }
  Vector2 ScreenDelta() const { return Read().position - Read().last; }
  /// Its way since it went down, in the pixels of a screen 540 wide, whatever the size of this one.
  Vector2 SwipeScaledDelta() const { return (Read().position - Read().start) * Read().scale; }

 private:
  friend class Input;

  struct Touch {
    std::int64_t pointer = 0;
    Vector2 start;
    Vector2 last;
    Vector2 position;
    double pressedAt = 0;
    float scale = 1;
    bool active = false;
    bool startedOverUI = false;
    bool held = false;
    bool swipe = false;
  };

  const Touch& Read() const {
    static const Touch none;
    return touch ? *touch : none;
  }

  std::shared_ptr<Touch> touch;
};

}  // namespace tavrin
