/*
 * Turns a lane's plan into spawn points and into recipes for the travellers that they send off.
 * `AddLane` expands the plan's stages into groups, one for each count of buildings, and gives a
 * copy of them to every start point. The objects themselves are built later, when a recipe runs: a
 * root that makes the trip, and under it a look that holds the cars, the animator and the
 * collider.
 */
#include "town/traffic/traffic_look.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "town/background/sprite_renderer_group.h"
#include "town/layout/town_art.h"
#include "town/scene/world_camera.h"

namespace tavrin {
namespace {

// The highest count of buildings that gets a group.
constexpr int kMostGoals = static_cast<int>(GoalID::Goal10) + 1;

TownOrder OrderOf(LaneDepth depth) {
  // Indexed by the value of `LaneDepth`, so the entries must keep that enum's order. `at` throws
  // for a depth beyond them.
  constexpr std::array kOrders{TownOrder::Balloons, TownOrder::FarLane, TownOrder::NearLane, TownOrder::Track};
  return kOrders.at(static_cast<std::size_t>(depth));
}

// Gives one cycle of the body's own movement, which `AddCar` loops. A walker hops twice in each
// swing of 0.7 s. Rolling leaves the switch and gets the slight shake at the end.
Clip MotionOf(Gait gait, Object& body) {
  switch (gait) {
    case Gait::Walk:
      return Clip()
          .Rotate(body, Swinging(-6, 6, 0.7f))
          .MoveY(body, {{0, 0}, {0.175f, Px(6)}, {0.35f, 0}, {0.525f, Px(6)}, {0.7f, 0}});
    case Gait::Float:
      return Clip().Rotate(body, Swinging(-3, 3, 5)).MoveY(body, Swinging(0, Px(24), 5));
    case Gait::Fly:
      return Clip().MoveY(body, Swinging(0, Px(22), 2.1f));
    case Gait::Roll:
      break;
  }
  return Clip().MoveY(body, Swinging(0, Px(2), 0.3f));
}

/// Adds the car's own movements to `controller`, and returns the object that carries all of it.
Object& AddCar(Object& parent, const CarPlan& plan, Gait gait, const LanePlan& lane, AnimatorController& controller) {
  const TownOrder order = OrderOf(lane.depth);
  // The wheels and the smoke go by the middle of the lane's range, because the speed of a single
  // trip is drawn only when it begins.
  const float speed = (lane.speed.Minimum + lane.speed.Maximum) / 2;
  Object& car = parent.AddChild("Car", plan.body.at);
  const auto addWheels = [&] {
    Clip turning;
    for (const PropPlan& wheel : plan.wheels) {
      // The wheel's height above the car's origin serves as its radius, and a turn lasts as long
      // as the car needs for the circumference. At a height of 0.5 and a speed of 2 that is 2π ×
      // 0.5 / 2, about 1.57 s.
      turning.With(Turning(AddProp(car, wheel, order).GetObject(), 2 * kPi * wheel.at.y / speed));
    }
    if (!plan.wheels.empty()) controller.Always(turning.Loop());
  };

  // The shadow hangs on the parent and not on the car, so it stays on the ground when a tap makes
  // the car jump.
  if (gait == Gait::Walk) AddProp(parent, {"town/residents/shadow", plan.body.at}, order);
  if (plan.wheelsBehind) addWheels();
  // The looping motion moves this child, while the jump moves the car around it. On one object the
  // two would fight over the same position.
  Object& body = AddProp(car, {plan.body.sprite}, order).GetObject();
  if (!plan.wheelsBehind) addWheels();
  if (plan.funnel) AddSmoke(car, *plan.funnel, order, -speed, 3);

  // Shifts the cycle by the car's place among its siblings, so that a row does not move in unison:
  // index 2 is 0.22 s out of step.
  const float outOfStep = 0.11f * static_cast<float>(car.SiblingIndex());
  controller.Always(MotionOf(gait, body).Loop(outOfStep));
  if (gait == Gait::Fly) {
    SpriteRenderer& wing = AddProp(body, {"town/traffic/bird_wing", Px(0, 3)}, order);
    controller.Always(Clip().ScaleY(wing, Swinging(1, -0.7f, 0.35f)).Loop(outOfStep));
  }
  return car;
}

TrafficItem& BuildTraveller(Object& root, const TravellerPlan& plan, const LanePlan& lane) {
  SetLayer(root, ObjectLayer::Town);
  Object& look = root.AddChild("Look");
  look.Add<SortingGroup>(static_cast<int>(OrderOf(lane.depth)));
  // Mirrors the look and not the root, so the direction of the trip is unaffected.
  if (lane.leftwards) look.SetLocalScale({-1, 1});

  AnimatorController controller;
  AudioSource& voice = AddTownSound(root, plan.sound);
  Clip tapped = Clip().At(0, [&voice] { voice.Play(); });
  // A least size around the origin, so that a small traveller still has an area to tap. The
  // bodies' sprites widen it below, but wheels and smoke do not.
  Rect bounds = Rect::Around({}, Px(120, 20));
  for (std::size_t i = 0; i < plan.cars.size(); ++i) {
    const CarPlan& car = plan.cars[i];
    // The jump runs down the row: the first car starts with the sound, the third 0.16 s later.
    tapped.With(Jump(AddCar(look, car, plan.gait, lane, controller), Px(30)), 0.08f * static_cast<float>(i));
    bounds = bounds.Including(car.body.at + car.body.sprite.Bounds().min)
                 .Including(car.body.at + car.body.sprite.Bounds().max);
  }
  auto& animator = look.Add<Animator>(std::move(controller.OneShot(AnimatorConstants::Tapped, std::move(tapped))));
  animator.SetKeepsState(true);
  look.Add<Collider>({.size = bounds.Size(), .offset = bounds.Center()});
  root.Add<SleepOffView>(look, bounds.Width() + Px(200));
  return root.Add<TrafficItem>({.moveBehaviour = &root.Add<MoveBehaviour>(&look.Add<SpriteRendererGroup>()),
                                .tapBehaviour = &look.Add<TapBehaviour>(animator)});
}

/// A group for every count of buildings from the lane's first stage on.
std::vector<TrafficSpawnGroup::Group> GroupsOf(const LanePlan& lane) {
  std::vector<TrafficSpawnGroup::Group> groups;
  for (auto stage = lane.stages.begin(); stage != lane.stages.end(); ++stage) {
    TrafficSpawnGroup::Group group{stage->fromGoals, stage->spawnDelay};
    for (const TravellerPlan* traveller : stage->travellers) {
      // Depth and direction change what is built, so they are part of the name. `SelectItem` tells
      // templates apart by it.
      group.templates.emplace_back(
          fmt::format("{} {} {}", traveller->name, lane.depth, lane.leftwards ? "left" : "right"),
          [traveller, &lane](Object& root) -> TrafficItem& { return BuildTraveller(root, *traveller, lane); });
    }
    // A stage lasts until the next one begins, and the last runs through `kMostGoals`. With stages
    // from 0 and 3, the first yields groups for 0, 1 and 2. The spawner looks for an exact count,
    // so a gap would silence the lane.
    const int end = stage + 1 == lane.stages.end() ? kMostGoals + 1 : stage[1].fromGoals;
    for (; group.completedGoals < end; ++group.completedGoals) groups.push_back(group);
  }
  return groups;
}

}  // namespace

TrafficSpawner& AddLane(Object& parent, const LanePlan& lane) {
  Object& root = parent.AddChild("Lane");
  const MoveParam trip{lane.speed, lane.distance,
                       lane.leftwards ? MoveParam::Direction::Left : MoveParam::Direction::Right};
  const auto groups = GroupsOf(lane);
  std::vector<TrafficSpawnGroup*> points;
  for (const Vector2& start : lane.starts)
    points.push_back(&root.AddChild("Start", start).Add<TrafficSpawnGroup>(trip, groups));
  return root.Add<TrafficSpawner>(std::move(points));
}

}  // namespace tavrin
