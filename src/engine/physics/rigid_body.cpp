/*
 * Creates a Box2D body when simulation starts and destroys it when it ends, so a non-null `body`
 * is the whole state that the other methods test.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"
#include "engine/run/run.h"

namespace tavrin {

void RigidBody::SetSimulated(bool simulated) {
  // Past this line the state must change, so a body that exists has to go. Asking for simulation
  // on an inactive object creates none.
  if (IsSimulated() == (simulated && IsActiveAndEnabled())) return;
  b2World& world = *PerRun<Physics>().world;
  if (body) {
    world.DestroyBody(std::exchange(body, nullptr));
    return;
  }

  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position.Set(GetObject().Position().x, GetObject().Position().y);
  definition.angle = glm::radians(GetObject().Rotation());
  definition.gravityScale = config.gravityScale;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&GetObject());
  body = world.CreateBody(&definition);
  // Without fixtures the body has no rotational inertia, and angular impulses would not turn it.
  const b2MassData unit{.mass = 1, .center = {0, 0}, .I = 1};
  body->SetMassData(&unit);
}

void RigidBody::AddImpulse(Vector2 impulse) {
  if (body) body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void RigidBody::AddAngularImpulse(float impulse) {
  if (body) body->ApplyAngularImpulse(impulse, true);
}

Vector2 RigidBody::Velocity() const {
  return body ? Vector2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : Vector2();
}

}  // namespace tavrin
