/*
 * Finds overlaps by measuring gaps between shapes with Box2D's distance routine, for queries and
 * triggers alike. Shapes are built afresh from the objects' transforms for each test, so moving an
 * object needs no notice. The Box2D world serves only to move bodies: `Step` advances it, copies
 * the results to the objects, and then gathers new contacts before raising any event. Colliders
 * enter and leave the shared list as they are switched on and off.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {

/// A circle, or a collider as it stands in the world now.
class Physics::Shape final {
 public:
  Shape(Vector2 center, float radius) : corners{{{center.x, center.y}}}, radius(radius) {}

  // A shape is a core of corners with a radius around it: one corner for a circle, four with
  // radius 0 for a box.
  explicit Shape(const Collider& collider) : Shape(collider.WorldCenter(), 0) {
    const Collider::Config& config = collider.config;
    const Affine& toWorld = collider.GetObject().ToWorld();
    if (config.size == Vector2()) {
      // A circle stays a circle under uneven scaling and takes the larger scale: a radius of 0.5
      // scaled by (2, 1) becomes 1.
      radius = config.radius * std::max(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
      return;
    }
    // Drops the centre that the other constructor stored as the first corner.
    cornerCount = 0;
    for (const Vector2& side : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
      const Vector2 corner = toWorld.Point(config.offset + side * config.size * 0.5f);
      corners[cornerCount++].Set(corner.x, corner.y);
    }
  }

  struct Gap {
    float distance;
    Vector2 nearestPoint;
  };
  /// The nearest point is on this shape.
  Gap GapTo(const Shape& other) const {
    b2DistanceInput input;
    input.proxyA.Set(corners.data(), static_cast<int>(cornerCount), 0);
    input.proxyB.Set(other.corners.data(), static_cast<int>(other.cornerCount), 0);
    // The corners are in world space already.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The radii are subtracted below instead, which lets the gap go negative: radii of 1 and 2
    // with centres 2 apart give -1.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vector2 core(output.pointA.x, output.pointA.y);
    const Vector2 outwards = Normalized(Vector2(output.pointB.x, output.pointB.y) - core);
    // Goes from the core towards the other shape, but no further than its core: with a radius of 2
    // and the other centre 1 away, the point is that centre. If the cores overlap, the direction
    // is zero and the point stays put.
    return {output.distance - radius - other.radius, core + outwards * std::min(radius, output.distance)};
  }

 private:
  std::array<b2Vec2, 4> corners{};
  std::size_t cornerCount = 1;
  float radius;
};

namespace {

constexpr float kTouching = 1e-5f;

bool IsOn(const Collider& collider, LayerMask mask) { return (MaskOf(collider.GetObject().Layer()) & mask) != 0; }

}  // namespace

Physics::Physics() : world(std::make_unique<b2World>(b2Vec2(0, kGravity))) {
  Run::On(Phase::Physics).AddListener(this, &Physics::Step);
}

Physics::~Physics() = default;

std::span<PhysicsHit> Physics::OverlapCircle(Vector2 center, float radius, LayerMask mask, std::span<PhysicsHit> hits) {
  const auto rank = [center](const PhysicsHit& hit) {
    const float distance = glm::distance(hit.point, center);
    // Colliders that cover the centre tie at 0, and the one whose own centre is nearer comes
    // first.
    return std::pair(distance < 1e-4f ? 0 : distance, glm::distance(hit.collider->WorldCenter(), center));
  };
  const Shape circle(center, radius);
  std::size_t count = 0;
  for (Collider* collider : PerRun<Physics>().colliders) {
    if (!IsOn(*collider, mask)) continue;
    const Shape::Gap gap = Shape(*collider).GapTo(circle);
    if (!(gap.distance <= kTouching)) continue;

    const PhysicsHit hit{collider, gap.nearestPoint};
    // Keeps the hits sorted in the caller's buffer. Equal ranks stay in the order of the list.
    const auto place = std::ranges::upper_bound(hits.first(count), rank(hit), {}, rank);
    // The buffer is full of hits that rank no worse, or has no room at all.
    if (place == hits.end()) continue;
    count = std::min(count + 1, hits.size());
    // Makes room by pushing the later hits back; in a full buffer the last falls out. With
    // distances 1 and 3 in a buffer of two, a new 2 leaves 1 and 2.
    std::shift_right(place, hits.first(count).end(), 1);
    *place = hit;
  }
  return hits.first(count);
}

void Physics::Step() {
  if (world->GetBodyCount() > 0) world->Step(Time::kFixedDelta, 1, 1);
  for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
    // Every body in this world must carry the pointer to its object.
    Object& object = *reinterpret_cast<Object*>(body->GetUserData().pointer);
    object.SetPosition({body->GetPosition().x, body->GetPosition().y});
    object.SetRotation(glm::degrees(body->GetAngle()));
  }

  // Listeners may switch colliders on and off, so they are told only once all contacts are known.
  newContacts.clear();
  for (Collider* collider : colliders) {
    if (collider->config.triggerMask != 0) FindContacts(*collider);
  }
  for (const auto& [trigger, other] : newContacts) {
    // Asked again because a listener called earlier in this loop may have switched the trigger
    // off.
    if (trigger->IsActiveAndEnabled()) Guarded([&] { trigger->entered.Dispatch(*other); });
  }
}

void Physics::FindContacts(Collider& trigger) {
  const Shape shape(trigger);
  const auto overlaps = [&shape](const Collider& other) { return shape.GapTo(Shape(other)).distance <= kTouching; };
  // Forgets those that have left before looking for new ones, so that a collider that comes back
  // raises the event again.
  std::erase_if(trigger.touching, [&](const Handle<Collider>& other) {
    return !other || !other->IsActiveAndEnabled() || !overlaps(*other);
  });
  for (Collider* other : colliders) {
    // The mask works one way: the other collider raises its own event only if its mask names this
    // one's layer.
    if (other == &trigger || !IsOn(*other, trigger.config.triggerMask)) continue;
    if (std::ranges::count(trigger.touching, other, &Handle<Collider>::Get) > 0 || !overlaps(*other)) continue;
    trigger.touching.emplace_back(other);
    newContacts.emplace_back(&trigger, other);
  }
}

}  // namespace tavrin
