#pragma once

#include "engine/run/event.h"
#include "engine/scene/object.h"

namespace tavrin {

/// A shape that queries and triggers can meet, on its object's layer, while it is active and enabled. It follows its
/// object at once. Colliders push nothing.
class Collider final : public Component {
 public:
  /// In local units: a circle of `radius`, or with a `size` a box.
  struct Config {
    float radius = 0.5f;
    Vector2 size;
    Vector2 offset;
    /// The layers whose colliders raise `entered`.
    LayerMask triggerMask = 0;
  };

  explicit Collider(Config config) : config(config) {}

  Vector2 Offset() const { return config.offset; }
  void SetOffset(Vector2 offset) { config.offset = offset; }
  void SetSize(Vector2 size) { config.size = size; }
  Vector2 WorldCenter() const { return GetObject().TransformPoint(config.offset); }

  /// Raised in a fixed step, for each collider that has begun to overlap this one since the last.
  Event<Collider&> entered;

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;

  Config config;
  std::vector<Handle<Collider>> touching;
};

}  // namespace tavrin
