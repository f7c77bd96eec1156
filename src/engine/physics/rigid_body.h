#pragma once

#include "engine/scene/object.h"

class b2Body;

namespace tavrin {

/// Lets gravity and impulses move its object, as a mass of 1 with a moment of inertia of 1 that collides with nothing.
class RigidBody final : public Component {
 public:
  struct Config {
    float gravityScale = 1;
  };

  explicit RigidBody(Config config) : config(config) {}

  /// A body is moved only while it is simulated, from where its object stood then. It stops dead when the simulation
  /// ends, which deactivating the object also does.
  bool IsSimulated() const { return body != nullptr; }
  void SetSimulated(bool simulated);

  /// These do nothing to a body that is not simulated. An angular impulse of 1 adds a radian a second, anticlockwise.
  void AddImpulse(Vector2 impulse);
  void AddAngularImpulse(float impulse);
  Vector2 Velocity() const;

 private:
  void OnDisabled() override { SetSimulated(false); }

  Config config;
  b2Body* body = nullptr;
};

}  // namespace tavrin
