#pragma once

#include "engine/input/finger.h"
#include "engine/math/vector.h"

namespace tavrin {

/// A tap target on the board. It shares its object with a `Collider`, on a layer that `InGameInputHandler` looks for.
class IInputReceiver {
 public:
  virtual ~IInputReceiver() = default;
  virtual bool Active() const = 0;
  /// Of those under one touch the highest wins, and among equals the nearest.
  virtual int Priority() const = 0;
  virtual void OnFingerDown(const Finger& finger) = 0;
};

/// Where the finger is in the board's world.
Vector2 BoardPositionOf(const Finger& finger);

}  // namespace tavrin
