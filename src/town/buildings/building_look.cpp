/*
 * Assembles a plot from its plan: objects, clips and the components that run them. `AddPlot`
 * creates the stages first, then the sign post and residents, and only then the animator, because
 * the construction clip holds references to all of these. `Building` comes after that, since its
 * config needs the finished animator. Two switches steer the look: `Unlocked` swaps the ruin for
 * the house, by way of the construction or the quick trigger, and `Building::kNearby` shows the
 * wish above the ruin. Decorations have animators of their own.
 */
#include "town/buildings/building_look.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/text/text_renderer.h"
#include "town/buildings/construction_works.h"
#include "town/buildings/moving_parts.h"
#include "town/buildings/sign_post.h"
#include "town/buildings/tap_behaviours.h"
#include "town/layout/town_art.h"
#include "town/scene/world_camera.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

using namespace Construction;
using AnimatorConstants::Quick;
using AnimatorConstants::Tapped;
using AnimatorConstants::Unlocked;

/// How far a plot's things extend to either side of its building.
constexpr float kReach = Px(680);

Collider& AddTouchBox(Object& object, const Rect& box) {
  return object.Add<Collider>({.size = box.Size(), .offset = box.Center()});
}

SignPost& AddSignPost(Object& root) {
  SignPost::Config config;
  // Makes a sign with a cost on it. Each call adds a label to `costLabel`, so the labels stand in
  // the order of the calls: the disabled post's first, then the enabled one's. The locked post has
  // none.
  const auto addFace = [&](Sprite sprite, Color ink) {
    Object& face = AddProp(root, {sprite}, TownOrder::Signs).GetObject();
    const TextStyle style{.font = Font::ExtraBold, .size = 64, .color = ink, .wrap = false};
    config.costLabel.push_back(&face.AddChild("Cost", Px(34, 131))
                                    .Add<TextRenderer>("", style, Vector2(84, 0), static_cast<int>(TownOrder::Signs)));
    return &face;
  };
  config.lockedPost = &AddProp(root, {"town/sign/locked"}, TownOrder::Signs).GetObject();
  config.disabledPost = addFace("town/sign/short", Color::Hex(0xB0563F));
  config.enabledPost = addFace("town/sign/ready", Color::Hex(0x3A2E45));
  config.enabledPost->Add<Animator>(
      AnimatorController().Always(Jump(*config.enabledPost, Px(16)).Lasting(1.1f).Loop()));
  AddTouchBox(root, {Px(-105, 0), Px(105, 210)});
  config.tapSound = &AddTownSound(root, "town/sign_tap");
  return root.Add<SignPost>(std::move(config));
}

/// What the ruin dreams of while Pelko is near.
SwitchClips AddWish(Object& wreck, const Goal& goal) {
  // Being a child of the wreck, the wish vanishes with it and needs no clean-up when the goal is
  // bought.
  Object& wish = AddProp(wreck, {"town/sign/wish", Px(0, 390)}, TownOrder::Signs).GetObject();
  AddProp(wish, {goal.Icon(), Px(0, 190), 0.9f}, TownOrder::Signs);
  return {.turnOn = Clip().Scale(wish, {{0, 0}, {0.4f, 1, Ease::OutBack}}),
          .on = Clip().MoveY(wish, Swinging(0, Px(16), 2.4f)).Loop(),
          .turnOff = Clip().Scale(wish, {{0, 1}, {0.25f, 0, Ease::InBack}})};
}

SimTapBehaviour& AddResident(Object& root, const ResidentPlan& plan, int index) {
  AddProp(root, {"town/residents/shadow"}, TownOrder::Residents);
  SpriteRenderer& body = AddProp(root, {plan.standing}, TownOrder::Residents);
  // Their places are all different, which gives each a voice and a pace.
  const int manner = std::abs(RoundToInt(plan.x * kPixelsPerUnit / 5));
  AudioSource& voice = AddTownSound(root, fmt::format("train/passenger_chirp_{}", manner % 3 + 1));
  const Clip breathe = Clip().ScaleY(body, Swinging(1, 1.035f, 1.8f + 0.13f * static_cast<float>(manner % 7))).Loop();
  const Clip cheer = Jump(body.GetObject(), Px(50)).Sprites(body, plan.cheering);
  // The voice is added to a copy of `cheer`, so a resident chirps when tapped but is silent on
  // `Completed`, when the construction plays one cheer for them all.
  auto& animator = root.Add<Animator>(AnimatorController()
                                          .Always(breathe)
                                          .OneShot(AnimatorConstants::Completed, cheer)
                                          .OneShot(Tapped, Clip(cheer).At(0, [&voice] { voice.Play(); })));
  return root.Add<SimTapBehaviour>(animator, AddTouchBox(root, {Px(-60, 0), Px(60, 150)}), static_cast<SimID>(index));
}

BuildingAmbient& AddAmbient(Object& plot, const PropPlan& prop, GoalID goal, BuildingAmbient::Type type, float delay) {
  const bool behind = type == BuildingAmbient::Type::Behind;
  Object& root = plot.AddChild("Ambient", prop.at);
  // The clips below turn and scale `look`, while the collider sits on `root` and keeps its shape
  // through a wobble.
  Object& look =
      AddProp(root, {prop.sprite, {}, prop.scale}, behind ? TownOrder::Behind : TownOrder::Infront).GetObject();
  AudioSource& rustle = AddTownSound(root, "town/rustle");
  const Clip wobble = Clip()
                          .Rotate(look, {{0, 0}, {0.08f, 5}, {0.22f, -4}, {0.36f, 2}, {0.5f, 0}})
                          .ScaleY(look, {{0, 1}, {0.08f, 0.93f}, {0.22f, 1.04f}, {0.4f, 1}})
                          .At(0, [&rustle] { rustle.Play(); });
  auto& animator = root.Add<Animator>(
      AnimatorController().Switch(Unlocked, {.turnOn = SpringUp(look, delay), .quick = Quick}).OneShot(Tapped, wobble));
  // Nothing reaches down to the street, where the residents and the traffic want the taps.
  Rect box = prop.sprite.RectAt(prop.sprite.Size() * prop.scale);
  box.min.y = 0;
  // `type` picks both the drawing order and the event, so what is drawn behind the house appears
  // at `kBehind`, and what is in front at `kInfront`.
  return root.Add<BuildingAmbient>(
      {.type = type,
       .id = goal,
       .animator = &animator,
       .constructEvent = behind ? &TownEvents().constructionBehind : &TownEvents().constructionInfront,
       .tapCollider = &AddTouchBox(root, box)});
}

/// The objects that a construction swaps.
struct Stages {
  Object& wreck;
  Object& ruin;
  Object& sign;
  Object& works;
  Object& house;
  Object& parts;
  Object& residents;
};

Clip ConstructionClip(const Stages& stages, AudioSource& sound) {
  const auto& [wreck, ruin, sign, works, house, parts, residents] = stages;
  Clip clip;
  // The sign shrinks while the ruin shakes, and the wreck is gone at 0.9. The house is switched on
  // flat at 1.6, grows to 0.86 of its height by 4.0, ducks to 0.8 at the reveal, shoots up to 1.09
  // and settles at 4.8. Its parts wait for the reveal, the residents for `kInfront`. The two
  // `Building` calls are given as member pointers, because the building does not exist yet when
  // this clip is made.
  clip.Scale(sign, {{0, 1}, {0.3f, 0, Ease::InBack}})
      .Active(sign, {{0, true}, {0.3f, false}})
      .Rotate(ruin, {{0, 0}, {0.06f, 2}, {0.14f, -2}, {0.22f, 2.5f}, {0.3f, -2.5f}, {0.4f, 0}})
      .ScaleY(wreck, {{0.35f, 1}, {kRuinGone, 0, Ease::InBack}})
      .Active(wreck, {{0, true}, {kRuinGone, false}})
      .Active(works, true)
      .Active(house, {{0, false}, {1.6f, true}})
      .Stretch(house, {{1.6f, {0.85f, 0}},
                       {kReveal - 0.2f, {0.85f, 0.86f}},
                       {kReveal, {0.88f, 0.8f}},
                       {kReveal + 0.18f, {0.97f, 1.09f}, Ease::OutQuad},
                       {kReveal + 0.38f, {1.03f, 0.97f}},
                       {kReveal + 0.6f, {1, 1}}})
      .Active(parts, {{0, false}, {kReveal, true}})
      .Active(residents, {{0, false}, {kInfront, true}})
      .At(kBehind, &Building::ConstructBehind)
      .At(kInfront, &Building::ConstructInfront)
      .At(kInfront + 0.3f, [&sound] { sound.PlayOneShot("train/passenger_cheer"); });

  // Residents pop up 0.07 apart and cheer 0.2 after they appear: the third is due at 4.8 + 0.14 =
  // 4.94 and cheers at 5.14. They and their animators must exist by now, as the clip keeps
  // references to both.
  float due = kInfront + 0.1f;
  for (const auto& resident : residents.Children()) {
    clip.With(SpringUp(*resident, due)).At(due + 0.2f, [&animator = resident->Get<Animator>()] {
      animator.SetTrigger(AnimatorConstants::Completed);
    });
    due += 0.07f;
  }
  // `AddPlot` passes the same `kEnd` as `constructAnimDuration`, so the queued step and the clip
  // agree on the length. Change one and the other has to follow.
  return clip.Lasting(kEnd);
}

}  // namespace

Plot AddPlot(Object& parent, const BuildingPlan& plan, const Goal& goal) {
  // `SleepOffView` is given `root`, not the anchor. The construction sound and `PelkoPoint` hang
  // on the anchor, so they do not depend on `root` being active.
  Object& anchor = parent.AddChild(std::string(ToString(plan.goal)), {plan.x, 0});
  Object& root = anchor.AddChild("Plot");
  anchor.Add<SleepOffView>(root, kReach);

  Object& wreck = root.AddChild("Wreck");
  const bool odd = static_cast<int>(plan.goal) % 2 != 0;
  AddProp(wreck, {odd ? "town/props/broken_fence" : "town/props/snapped_tree", Px(-400, 20)}, TownOrder::Behind);
  AddProp(wreck, {"town/props/puddle", Px(-160, -40)}, TownOrder::Behind);
  const Stages stages{.wreck = wreck,
                      .ruin = AddProp(wreck, {plan.ruin, {}, 1.25f}, TownOrder::Building).GetObject(),
                      .sign = root.AddChild("SignPost", Px(300, -44)),
                      .works = root.AddChild("Works"),
                      .house = AddProp(root, {plan.built}, TownOrder::Building).GetObject(),
                      .parts = root.AddChild("Parts"),
                      .residents = root.AddChild("Residents")};
  // Under the house, the parts stretch with it during the construction and are hidden whenever it
  // is.
  stages.parts.SetParent(&stages.house);
  AddMovingParts(stages.parts, plan);
  AddConstructionWorks(stages.works, plan.built.Bounds().max.y);
  // The works start playing when they are activated, so they must stay off until the construction
  // clip turns them on.
  stages.works.SetActive(false);

  Building::Config config{.id = plan.goal,
                          .pelkoPoint = &anchor.AddChild("PelkoPoint", Px(-20, 0)),
                          .signPost = &AddSignPost(stages.sign),
                          .constructionSound = &AddTownSound(anchor, "town/construction"),
                          .constructAnimDuration = kEnd,
                          .distanceForSilhouette = Px(400),
                          .startConstructionEvent = &TownEvents().startConstruction,
                          .constructionBehind = &TownEvents().constructionBehind,
                          .constructionInfront = &TownEvents().constructionInfront};
  for (const ResidentPlan& resident : plan.residents) {
    // Read before the child is added, so ids run 0, 1, 2 in the order of the plan and are unique
    // within the plot. Reordering the plan's residents changes their ids.
    const int index = stages.residents.ChildCount();
    config.simTapBehaviours.push_back(
        &AddResident(stages.residents.AddChild("Resident", {resident.x, Px(-28)}), resident, index));
  }
  // The clips for the unlocked switch refer to the sound and the residents set up above, so this
  // cannot move further up.
  config.animator = &root.Add<Animator>(
      AnimatorController()
          .Switch(Unlocked, {.off = Clip().Active(stages.house, false).Active(stages.residents, false),
                             .turnOn = ConstructionClip(stages, *config.constructionSound),
                             .on = Clip().Active(wreck, false).Active(stages.sign, false),
                             .quick = Quick})
          .Switch(Building::kNearby, AddWish(wreck, goal)));

  Plot plot{&root.Add<Building>(std::move(config))};
  const auto addAmbients = [&](const std::vector<PropPlan>& props, BuildingAmbient::Type type) {
    for (std::size_t i = 0; i < props.size(); ++i) {
      // Decorations of one kind spring up 0.12 apart, the third after 0.24. The count starts again
      // for the other kind, which has its own event.
      plot.ambients.push_back(&AddAmbient(root, props[i], plan.goal, type, 0.12f * static_cast<float>(i)));
    }
  };
  addAmbients(plan.behind, BuildingAmbient::Type::Behind);
  addAmbients(plan.infront, BuildingAmbient::Type::Infront);
  return plot;
}

}  // namespace tavrin
