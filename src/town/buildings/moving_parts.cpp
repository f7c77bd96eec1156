/*
 * Adds the small parts of a building and loops their motions in one animator, each shifted by its
 * phase. `RoundOf` turns a motion into a clip, which is empty for still parts and for clock hands.
 * The hands are remembered during the loop and then moved under a face of their own, where `Clock`
 * turns them by the time.
 */
#include "town/buildings/moving_parts.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "town/buildings/clock.h"
#include "town/buildings/tap_behaviours.h"
#include "town/layout/town_art.h"

namespace tavrin {
namespace {

/// One round of `value(angle in radians)` in `seconds`.
ClipKeys<float> Round(float seconds, float (*value)(float)) {
  // The 49 keys include both ends, so a periodic `value` finishes where it began and the loop has
  // no seam. A step is 7.5 degrees, which leaves the fast `cos(12 * t)` of `Flit` just four steps
  // to a beat.
  constexpr int kSteps = 48;
  std::vector<ClipKeys<float>::Key> keys;
  for (int step = 0; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    keys.emplace_back(share * seconds, value(share * 2 * kPi), Ease::Linear);
  }
  return keys;
}

Clip RoundOf(PartMotion motion, Object& part) {
  Clip clip;
  switch (motion) {
    case PartMotion::Flutter:
      return clip.ScaleX(part, Swinging(1, 0.85f, 1.1f)).Rotate(part, Swinging(-2, 4, 1.1f));
    case PartMotion::Swing:
      return clip.Rotate(part, Swinging(-7, 7, 2.4f));
    case PartMotion::Veer:
      // Nothing is keyed before 3, so the part holds one direction until then, flips by 3.6, and
      // flips back between 6 and 6.6.
      return clip.ScaleX(part, {{3, 1}, {3.6f, -1}, {6, -1}, {6.6f, 1}});
    case PartMotion::Turn:
      return Turning(part, 12);
    case PartMotion::Toll:
      return clip.Rotate(part, {{3.6f, 0}, {3.8f, 25}, {4.2f, -25}, {4.6f, 22}, {5, -16}, {5.4f, 8}, {6, 0}});
    case PartMotion::Rattle:
      return clip
          .MoveY(part, {{3.2f, 0}, {3.3f, Px(10)}, {3.45f, 0}, {3.55f, Px(10)}, {3.7f, 0}, {3.8f, Px(5)}, {4, 0}})
          .Rotate(part, {{3.2f, 0}, {3.3f, 3}, {3.55f, -3}, {3.8f, 2}, {4, 0}});
    case PartMotion::Flit:
      return clip.MoveX(part, Round(3, [](float t) { return Px(45) * std::sin(t); }))
          .MoveY(part, Round(3, [](float t) { return Px(20) * std::sin(2 * t); }))
          .ScaleX(part, Round(3, [](float t) { return 0.65f + 0.35f * std::cos(12 * t); }));
    case PartMotion::Sweep:
      return clip.ScaleX(part, Round(5, [](float t) { return std::cos(t); }));
    case PartMotion::Glow:
      // The eighth power is close to 0 except near the peaks of the sine, and positive for both
      // signs. The part thus swells to 1.6 twice a round, every 2.5 seconds.
      return clip.Scale(part, Round(5, [](float t) { return 1 + 0.6f * std::pow(std::sin(t), 8.0f); }));
    case PartMotion::Ride:
      // The cosine has the sign of the sideways speed, so the part faces the way it goes. Tripled
      // and clamped, it turns only near the two ends of the ride.
      return clip.MoveX(part, Round(7, [](float t) { return Px(180) * std::sin(t); }))
          .MoveY(part, Round(7, [](float t) { return Px(14) * std::sin(4 * t); }))
          .ScaleX(part, Round(7, [](float t) { return std::clamp(3 * std::cos(t), -1.0f, 1.0f); }));
    case PartMotion::Still:
    case PartMotion::Hour:
    case PartMotion::Minute:
      break;
  }
  return clip;
}

/// Tapped, it chimes and its hands whirl once round.
void AddClock(Object& root, Object& hourHand, Object& minuteHand) {
  // The face takes the hour hand's place, and both hands move to its centre, so the minute hand's
  // planned position is not used.
  Object& face = root.AddChild("Clock", hourHand.LocalPosition());
  Object& hands = face.AddChild("Hands");
  for (Object* hand : {&hourHand, &minuteHand}) {
    hand->SetParent(&hands);
    hand->SetLocalPosition({});
  }
  face.Add<Clock>(hourHand, minuteHand);
  AudioSource& chime = AddTownSound(face, "town/clock_chime");
  // The whirl turns `hands`, the parent, and so adds to the angles that `Clock` sets on each hand.
  // It ends at -360, which looks the same as 0.
  auto& animator = face.Add<Animator>(AnimatorController().OneShot(
      AnimatorConstants::Tapped,
      Clip().Rotate(hands, {{0, 0}, {1.4f, -360, Ease::InOutBack}}).At(0, [&chime] { chime.Play(); })));
  face.Add<AmbientItemTapBehaviour>(animator, face.Add<Collider>({.radius = Px(120)}));
}

}  // namespace

void AddMovingParts(Object& root, const BuildingPlan& plan) {
  AnimatorController controller;
  Object* hourHand = nullptr;
  Object* minuteHand = nullptr;
  for (const PartPlan& part : plan.parts) {
    Object& object = AddProp(root, part.prop, TownOrder::Building).GetObject();
    if (part.motion == PartMotion::Hour) hourHand = &object;
    if (part.motion == PartMotion::Minute) minuteHand = &object;
    if (Clip round = RoundOf(part.motion, object); round.Length() > 0) {
      // The phase is a share of the round: 0.25 of a round of 6.6 seconds shifts it by 1.65.
      controller.Always(round.Loop(part.phase * round.Length()));
    }
  }
  root.Add<Animator>(std::move(controller)).SetKeepsState(true);
  // Hands come in pairs: a plan with an `Hour` part must also have a `Minute` part.
  if (hourHand) AddClock(root, *hourHand, *minuteHand);
  for (const Vector2& chimney : plan.chimneys) AddSmoke(root, chimney, TownOrder::Building);
}

}  // namespace tavrin
