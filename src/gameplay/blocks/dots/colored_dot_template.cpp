/*
 * Builds the template for a dot drawn as a standing passenger. The builder first makes a figure,
 * which hangs its sprites under the root and hands the parts that change with the ribbon to a
 * livery, and then asks that figure for the clips that the animator plays. The clips refer to the
 * figure's objects, so the parts must exist before any clip is made. Stars, heart and voice sit on
 * the root beside the figure, and the finished livery is moved into the dot at the very end.
 */
#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "core/random/array_helper.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/blocks/dots/colored_dot.h"
#include "ui/effects/particle_targets.h"

namespace tavrin {
namespace {

using BlockMechanics::ColoredDot;

constexpr const char* kIdleFace = "board/passenger/face_idle";
constexpr const char* kBlinkingFace = "board/passenger/face_blink";
constexpr const char* kHappyFace = "board/passenger/face_happy";
constexpr const char* kWorriedFace = "board/passenger/face_worried";
// The first one also serves as the clip that the voice is created with; each tap then picks one of
// the three at random.
constexpr std::array kChirps{"train/passenger_chirp_1", "train/passenger_chirp_2", "train/passenger_chirp_3"};

/// The parts of a standing passenger, and how they move.
class Figure final {
 public:
  // The feet are the pivot near the ground: stretching them, as in Leave, shrinks the whole figure
  // towards that point. The shadow hangs on the feet and not on the body, so it stays down when a
  // hop lifts the body.
  Figure(Object& root, RibbonLivery& livery) : feet(root.AddChild("Feet", {0, -0.33f})), body(feet.AddChild("Body")) {
    AddSprite(feet, "board/passenger/shadow", {.order = -1});
    // One pass builds both arms as mirror images: x is -0.16 or 0.16, and the turn is -35 or 35
    // degrees.
    for (const float side : {-1.0f, 1.0f}) {
      auto& arm = livery.AddLight(body, "board/passenger/arm", {.position = {0.16f * side, 0.27f}});
      arm.GetObject().SetLocalRotation(35 * side);
      arms.emplace_back(&arm, side);
    }
    livery.AddLight(body, "board/passenger/body");
    AddSprite(body, "board/passenger/body_trim");
    livery.AddEmblem(body, 0.52f, {.position = {0, 0.16f}});
    auto& hood = livery.AddNumbered(body, "board/passenger/head_", {.position = {0, 0.46f}});
    // The hood goes to the livery twice, once for its numbered sprite and once for its colour.
    livery.AddLight(Paint(hood, ColorPallet::DarkGrey));
    // Trim and face become children of the hood, so turning the head in Fidget and Worry carries
    // them along.
    head = &hood.GetObject();
    AddSprite(*head, "board/passenger/head_trim");
    face = &AddSprite(*head, kIdleFace);
  }

  Object& Feet() const { return feet; }

  // Three breaths of 1.6 seconds set the length of 4.8. Scale, tilt and face all end as they
  // began, so the loop shows no seam. The blink lasts 0.12 seconds.
  Clip Fidget() const {
    return Clip()
        .ScaleY(body, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}, {2.4f, 1.04f}, {3.2f, 1}, {4, 1.04f}, {4.8f, 1}})
        .Rotate(*head, {{0.4f, 0}, {0.9f, 6}, {1.7f, 6}, {2.5f, -6}, {3.2f, -6}, {3.7f, 0}})
        .Sprites(*face, {{0, kIdleFace}, {2, kBlinkingFace}, {2.12f, kIdleFace}})
        .Loop(ColoredDot::kIdleOffset, 0.6f);
  }

  // The arms use the 0.4 seconds of the hop as their own length; change one without the other and
  // they fall out of step. Multiplying by the side mirrors the swing: 60 to 95 degrees on one arm,
  // -60 to -95 on the other.
  Clip Wave() const {
    Clip wave = Hop(0.06f, 0.4f);
    for (const auto& [arm, side] : arms) wave.Rotate(*arm, {{0, 60 * side}, {0.2f, 95 * side}, {0.4f, 60 * side}});
    return wave.Loop(ColoredDot::kOtherOffset, 0.2f);
  }

  // The peak comes at half time, so a hop of 0.35 seconds turns at 0.175. Easing out on the way up
  // and in on the way down looks like a throw under gravity.
  Clip Hop(float height, float seconds) const {
    return Clip()
        .Sprites(*face, kHappyFace)
        .MoveY(body, {{0, 0}, {seconds / 2, height, Ease::OutQuad}, {seconds, 0, Ease::InQuad}});
  }

  // The shaking ends at 0.5 seconds, and the length of 0.8 leaves a pause of 0.3 before it
  // repeats.
  Clip Worry() const {
    return Clip()
        .Sprites(*face, kWorriedFace)
        .Rotate(*head, {{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 10}, {0.5f, 0}})
        .Lasting(0.8f)
        .Loop();
  }

  // Only the feet are switched off at the end. The root stays active, so the particles and sounds
  // on it can go on after the figure is gone.
  Clip Leave() const {
    return Clip()
        .Stretch(feet, {{0, Vector2(1, 1)}, {0.08f, Vector2(0.8f, 1.3f)}, {0.2f, Vector2(0, 0), Ease::InQuad}})
        .MoveY(feet, {{0, 0}, {0.2f, 0.45f}})
        .Active(feet, {{0, true}, {0.2f, false}});
  }

 private:
  // These point into the object tree, which owns the parts. The figure itself lives only while the
  // builder runs.
  Object& feet;
  Object& body;
  Object* head = nullptr;
  SpriteRenderer* face = nullptr;
  /// Each with the sign of its side.
  std::vector<std::pair<SpriteRenderer*, float>> arms;
};

// Simulated in world space, so stars already in flight don't follow the dot if it moves.
ParticleSystem& AddStars(Object& root) {
  return AddParticles(root, "Stars",
                      {.sprites = {"board/fx/star"},
                       .sortingLayer = SortingLayers::kEffects,
                       .bursts = {{.count = 6}},
                       .space = ParticleSystem::Space::World,
                       .lifetime = {0.45f, 0.6f},
                       .speed = {3, 4.5f},
                       .size = {0.22f, 0.32f},
                       .spin = {-300, 300},
                       .drag = 6,
                       .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0.3f}}});
}

// The size starts and ends at 0, so the heart neither appears nor vanishes at a stroke; it begins
// to shrink after three quarters of its life, at about 0.53 seconds.
ParticleSystem& AddHeart(Object& root) {
  return AddParticles(root, "Heart",
                      {.sprites = {"board/fx/heart"},
                       .sortingLayer = SortingLayers::kEffects,
                       .bursts = {{.count = 1}},
                       .direction = {70, 110},
                       .lifetime = 0.7f,
                       .speed = 1.2f,
                       .size = 0.3f,
                       .startColor = Color::Hex(0xFF6B8B),
                       .drag = 2,
                       .sizeOverLife = {{0, 0}, {0.25f, 1, Ease::OutBack}, {0.75f, 1}, {1, 0}}},
                      {0.2f, 0.45f});
}

}  // namespace

Template<ColoredDot> ColoredDotTemplate() {
  return {"ColoredDot", [](Object& root) -> ColoredDot& {
            RibbonLivery livery;
            const Figure figure(root, livery);
            auto& stars = AddStars(root);
            // The livery recolours the stars along with the figure, while the heart keeps its
            // fixed pink.
            livery.AddLight(root.Add<SetParticleColorFromPallet>(stars, ColorPallet::DarkGrey));
            auto& heart = AddHeart(root);
            auto& voice = AddBoardSound(root, kChirps.front());
            // Both captures are bound to components on the root and not to locals of the builder,
            // so the callback stays valid after the builder returns.
            const auto greet = [&heart, &voice] {
              heart.Play();
              voice.PlayOneShot(ArrayHelper::SelectRandom(kChirps));
            };
            // The mask given to the dot below names the same layer; change the two together.
            SetLayer(root, ObjectLayer::Passenger);
            root.Add<Collider>({.radius = 0.2f});

            // A tap hops for 0.35 seconds but lasts 0.6, which keeps the happy face for another
            // 0.25. Clearing the hide flag pops in the same feet that Leave shrank and switched
            // off.
            auto& animator = root.Add<Animator>(
                AnimatorController()
                    .Number(ColoredDot::kIdleOffset)
                    .Number(ColoredDot::kOtherOffset)
                    .Switch(AnimatorConstants::Shown, {.turnOn = PopIn(figure.Feet()), .on = figure.Fidget()})
                    .Switch(AnimatorConstants::Dragging, {.on = figure.Wave()})
                    .Switch(AnimatorConstants::Error, {.on = figure.Worry()})
                    .OneShot(AnimatorConstants::Tapped, figure.Hop(0.18f, 0.35f).Lasting(0.6f).At(0, greet))
                    .Switch(AnimatorConstants::Hide,
                            {.off = Clip(), .turnOn = figure.Leave(), .turnOff = PopIn(figure.Feet())}));
            // Moving the livery out must follow the last part added to it. The pickup burst and
            // the target effect share one star system.
            return root.Add<ColoredDot>({
                .animator = &animator,
                .layerMask = MaskOf(ObjectLayer::Passenger),
                .pickupSound = &AddBoardSound(root, "board/passenger_pickup"),
                .livery = std::move(livery),
                .sortingGroup = &figure.Feet().Add<SortingGroup>(),
                .pickupParticles = &stars,
                .targetParticles = &root.Add<ParticleSystemTargetObject>(stars, Curve{{0, 0}, {0.5f, 1.3f}}),
            });
          }};
}

}  // namespace tavrin
