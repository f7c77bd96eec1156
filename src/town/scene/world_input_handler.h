#pragma once

#include <array>

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/input/finger.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace tavrin {

/// Whatever in the town reacts to a finger. It sits on the object of its collider.
class IInputReciever {
 public:
  virtual ~IInputReciever() = default;

  virtual void OnFingerDown(const Finger& finger) = 0;
  /// Whether it gets every finger that lands on it, beside any other receiver.
  virtual bool AllowMultiTap() const { return false; }
  /// Of the receivers that do not share a finger, the highest gets it.
  virtual int Order() const { return -10; }
};

/// Whether a finger has gone too far to be a tap.
inline bool HasLeftItsSpot(const Finger& finger) { return SquaredLength(finger.SwipeScaledDelta()) > 500; }

/// Hands the fingers that touch the town to what they land on, while the game is in the menu.
class WorldInputHandler final : public Component, public IReset {
 public:
  explicit WorldInputHandler(LayerMask layerMask) : layerMask(layerMask) {}

  void Init();
  void ResetObject() override;

  bool Active() const { return active; }
  void OnFingerDown(const Finger& finger);

 private:
  void GameStateChanged(GameState state) { active = state == GameState::InMenu; }

  LayerMask layerMask;
  bool active = false;
  std::array<PhysicsHit, 8> hits;
};

}  // namespace tavrin
