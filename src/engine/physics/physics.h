#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

class b2World;

namespace tavrin {

struct PhysicsHit {
  Collider* collider = nullptr;
  /// The collider's nearest point to the centre of the query; that centre itself if it lies inside.
  Vector2 point;
};

/// The run's colliders and bodies, stepped once in each fixed step.
class Physics final : public Tracked {
 public:
  static constexpr float kGravity = -9.81f;

  Physics();
  ~Physics() override;

  /// Writes the colliders on the layers of `mask` that the circle meets into `hits`, nearest first and as many as fit,
  /// and returns the written part. Of two that are equally near, the one whose centre is nearer comes first.
  static std::span<PhysicsHit> OverlapCircle(Vector2 center, float radius, LayerMask mask, std::span<PhysicsHit> hits);
  static std::span<PhysicsHit> OverlapPoint(Vector2 point, LayerMask mask, std::span<PhysicsHit> hits) {
    return OverlapCircle(point, 0, mask, hits);
  }

 private:
  friend class Collider;
  friend class RigidBody;
  class Shape;

  void Step();
  void FindContacts(Collider& trigger);

  std::unique_ptr<b2World> world;
  /// The enabled ones, in the order of enabling. There are a few dozen, so queries try them all.
  std::vector<Collider*> colliders;
  std::vector<std::pair<Collider*, Collider*>> newContacts;
};

}  // namespace tavrin
