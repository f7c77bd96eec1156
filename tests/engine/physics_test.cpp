/*
 * Checks overlap queries and the motion of a body against figures from simple geometry and free
 * fall. Place makes an object with a collider at a position and on a layer; NamesAround queries
 * layer 0 and names what it finds, leaving the hits in `hits` for a test to read their points.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

class PhysicsTest : public RunTest {
 protected:
  static Collider& Place(std::string name, Vector2 position, Collider::Config config, int layer = 0) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(position);
    object.SetLayer(layer);
    return object.Add<Collider>(config);
  }

  std::vector<std::string> NamesAround(Vector2 center, float radius) {
    std::vector<std::string> names;
    for (const PhysicsHit& hit : Physics::OverlapCircle(center, radius, MaskOf(0), hits)) {
      names.push_back(hit.collider->GetObject().Name());
    }
    return names;
  }

  std::array<PhysicsHit, 2> hits;
};

TEST_F(PhysicsTest, QueriesKeepTheNearestAndSeeAMoveAtOnce) {
  Place("far", {0, 1.4f}, {});
  Place("other layer", {0, 0}, {}, 1);
  Collider& box = Place("box", {-1, 0}, {.size = {1, 4}});
  Place("near", {0.75f, 0}, {});

  // All three on layer 0 are within reach, at 0.25, 0.5 and 0.9, but `hits` has room for two, so
  // `far` drops out though it was placed first.
  EXPECT_THAT(NamesAround({0, 0}, 1), ElementsAre("near", "box"));
  EXPECT_NEAR(glm::distance(hits[0].point, {0.25f, 0}), 0, 1e-5);
  EXPECT_NEAR(glm::distance(hits[1].point, {-0.5f, 0}), 0, 1e-5);
  EXPECT_THAT(NamesAround({-2.5f, 0.1f}, 0), ElementsAre());
  // Turned, the box spans x from -3 to 1 and y from -0.5 to 0.5, so it now holds the point.
  box.GetObject().SetRotation(90);
  EXPECT_THAT(NamesAround({-2.5f, 0.1f}, 0), ElementsAre("box"));
  box.SetEnabled(false);
  EXPECT_THAT(NamesAround({0, 0}, 1), ElementsAre("near", "far"));
}

TEST_F(PhysicsTest, AFallingBodyEntersATriggerOnceAndStopsWithItsObject) {
  int entries = 0;
  Place("trigger", {2, -5}, {.size = {2, 2}, .triggerMask = MaskOf(1)}).entered.AddListener([&] { ++entries; });
  Place("bystander", {2, -5}, {});
  Object& stone = Place("stone", {0, 0}, {.radius = 0.1f}, 1).GetObject();
  RigidBody& body = stone.Add<RigidBody>({});
  body.SetSimulated(true);
  body.AddImpulse({2, 0});
  body.AddAngularImpulse(1);

  Seconds(1);
  // A second of fall gives about 4.9 down, the impulse 2 across, and the angular impulse one
  // radian, or 57.3 degrees. The stone ends inside the trigger, whose y runs from -6 to -4; the
  // bystander there is on layer 0, outside the mask.
  EXPECT_NEAR(glm::distance(stone.Position(), {2, -4.9f}), 0, 0.1);
  EXPECT_NEAR(stone.Rotation(), 57.3, 0.1);
  EXPECT_EQ(entries, 1);
  stone.SetActive(false);
  EXPECT_FALSE(body.IsSimulated());
}

}  // namespace
}  // namespace tavrin
