/*
 * Builds the bustle in front of a house under construction. The helpers create their objects and
 * return clips, which `AddConstructionWorks` merges into one for a single animator; the particle
 * systems run on timers of their own from the moment they are enabled. Both therefore count from
 * the activation of `root`, which has to coincide with the start of the construction clip. Times
 * are tied to the `Construction` constants, so that the scaffold bursts just as the house is
 * revealed.
 */
#include "town/buildings/construction_works.h"

#include "engine/animation/animator.h"
#include "town/layout/town_art.h"

namespace tavrin {
namespace {

using namespace Construction;
using Keys = std::vector<ClipKeys<float>::Key>;

const Vector2 kBay = Px(200, 180);
constexpr int kOrder = static_cast<int>(TownOrder::Works);
constexpr float kWorkStart = 1.5f;

SpriteRenderer& AddPiece(Object& parent, Sprite sprite, Vector2 at = {}, float scale = 1) {
  return AddProp(parent, {sprite, at, scale}, TownOrder::Works);
}

/// Strokes between two values, one every `period`, from `start` to the reveal.
Keys Strokes(float start, float period, float rest, float out, Ease back = Ease::InQuad) {
  Keys keys{{start, rest}};
  // A stroke that would end after the reveal is left out, so the last key is always at rest. From
  // 0.55 with a period of 0.42 there are eight strokes: the first is out at 0.802 and back at
  // 0.97, the last ends at 3.91.
  for (float time = start; time + period <= kReveal; time += period) {
    keys.emplace_back(time + period * 0.6f, out, Ease::OutQuad);
    keys.emplace_back(time + period, rest, back);
  }
  return keys;
}

/// Springs up at `from`, and shrinks away at `until`.
Clip Stay(Object& object, float from, float until) {
  // `until` must be at least 0.3 after `from`, or the keys would be out of order.
  return Clip().Scale(object,
                      {{from, 0}, {from + 0.3f, 1, Ease::OutBack}, {until, 1}, {until + 0.2f, 0, Ease::InBack}});
}

/// The bays drop in from the bottom row up, and burst apart at the reveal.
Clip AddScaffold(Object& root, int rows) {
  Clip clip;
  const Vector2 center(0, kBay.y * static_cast<float>(rows) / 2);
  for (int index = 0; index < rows * 3; ++index) {
    // Three bays to a row, counted from the left: index 4 gives column 0 and row 1, the middle of
    // the second row.
    const Vector2 at = kBay * Vector2(index % 3 - 1, index / 3);
    Object& bay = root.AddChild("Bay", at);
    SpriteRenderer& tarp = AddPiece(bay, "town/works/tarp", {0, kBay.y});
    SpriteRenderer& poles = AddPiece(bay, "town/works/scaffold");

    // The drops are spread over 0.9 whatever the number of rows. With two rows the six bays start
    // between 0.7 and 1.45.
    const float drop = 0.7f + 0.9f * static_cast<float>(index) / static_cast<float>(rows * 3);
    const float gone = kReveal + 0.55f;
    // The offset tilts the burst upwards and keeps the vector from being zero. With two rows the
    // middle bay of the upper row lies exactly on `center`, and would have no direction without
    // it. Normalizing makes all the bays fly 2.8 far.
    const Vector2 away = Normalized(at + Px(15, 100) - center) * 2.8f;
    clip.Move(bay, {{drop, {0, 1.5f}},
                    {drop + 0.4f, {0, 0}, Ease::OutBounce},
                    {kReveal, {0, 0}},
                    {gone, away, Ease::OutCubic}})
        .Rotate(bay, {{kReveal, 0}, {gone, -away.x * 22, Ease::OutQuad}})
        .ScaleY(tarp, {{drop + 0.3f, 0}, {drop + 0.6f, 1, Ease::OutBack}});
    for (SpriteRenderer* sprite : {&tarp, &poles}) {
      clip.Alpha(*sprite, {{drop, 0}, {drop + 0.1f, 1}, {kReveal + 0.15f, 1}, {gone, 0}});
    }
  }
  Object& ladder = AddPiece(root, "town/works/ladder", Px(-345, -8), 1.3f).GetObject();
  ladder.SetLocalRotation(-12);
  return clip.With(Stay(ladder, 1.1f, kReveal - 0.2f));
}

/// A tool that works at three places in turn, raising dust. `places` count in bays and in shares of the height.
Clip AddTool(Object& root, Sprite sprite, float height, std::array<Vector2, 3> places, bool saws) {
  // `hand` carries the place and the scale, `tool` the strokes, so the two movements add up. The
  // dust hangs on `hand` and goes along from place to place.
  Object& hand = root.AddChild("Hand");
  Object& tool = AddPiece(hand, sprite, {}, 1.15f).GetObject();
  // Eight bursts from 1.8 to 3.9, 0.3 apart, fall on the ends of the strokes below. The interval
  // has to match their period.
  AddParticles(hand, "Dust",
               {.sprites = {"town/works/dust"},
                .order = kOrder,
                .playsOnEnable = true,
                .bursts = {{.count = 2, .time = kWorkStart + 0.3f, .cycles = 8, .interval = 0.3f}},
                .lifetime = 0.45f,
                .speed = {0.6f, 1.1f},
                .size = {0.25f, 0.4f},
                .colorOverLife = {{0.3f, Color::White()}, {1, Color::White().WithAlpha(0)}}},
               saws ? Px(80, -20) : Px(-70, 60));

  // With a scaffold 360 pixels high, the place {-0.6, 0.15} becomes 120 pixels to the left and 54
  // up.
  for (Vector2& place : places) place *= Vector2(kBay.x, height);
  Clip clip = Stay(hand, kWorkStart - 0.2f, kReveal - 0.25f);
  clip.Place(hand, {{2.2f, places[0]}, {2.4f, places[1]}, {3.1f, places[1]}, {3.3f, places[2]}});
  return saws ? clip.MoveX(tool, Strokes(kWorkStart, 0.3f, Px(-30), Px(30), Ease::InOutSine))
              : clip.Rotate(tool, Strokes(kWorkStart, 0.3f, 50, -20));
}

Clip AddBuilder(Object& root, float x, float start) {
  Object& stand = root.AddChild("Builder", {x, Px(-34)});
  AddPiece(stand, "town/residents/shadow");
  SpriteRenderer& body = AddPiece(stand, "town/residents/builder");
  // Only `body` hops; the shadow belongs to `stand` and stays on the ground.
  Keys hops = Strokes(start + 0.5f, 0.42f, 0, Px(22));
  // The hops end at rest before the reveal, so the high jump of the cheer can begin from 0 without
  // a jerk.
  hops.insert(hops.end(), {{kReveal, 0}, {kReveal + 0.25f, Px(70), Ease::OutQuad}, {kReveal + 0.5f, 0, Ease::InQuad}});
  return Stay(stand, start, kInfront + 0.3f)
      .MoveY(body, hops)
      .Sprites(body, {{0, "town/residents/builder"}, {kReveal, "town/residents/builder_cheer"}});
}

void AddDustAndDebris(Object& root, float height) {
  // Fading in over the first tenth of a particle's life keeps it from popping into view.
  const Gradient fading{{0, Color::White().WithAlpha(0)},
                        {0.1f, Color::White()},
                        {0.55f, Color::White()},
                        {1, Color::White().WithAlpha(0)}};
  // Order, start and fading are set here for all four systems, and override what a config says
  // about them.
  const auto add = [&](std::string name, Vector2 at, ParticleSystem::Config config) {
    config.order = kOrder;
    config.playsOnEnable = true;
    config.colorOverLife = fading;
    AddParticles(root, std::move(name), std::move(config), at);
  };
  // Debris flies at 0.35, 0.5 and 0.65, before the wreck is gone at 0.9. The `Reveal` puff comes
  // 0.05 ahead of the reveal to cover the change, and the sparkles follow from 4.3.
  add("Debris", Px(0, 80),
      {.sprites = {"town/works/brick", "town/works/brick", "town/works/plank"},
       .bursts = {{.count = 6, .time = 0.35f, .cycles = 3, .interval = 0.15f}},
       .box = {1.8f, 0.4f},
       .direction = {50, 130},
       .lifetime = 0.95f,
       .speed = {3.5f, 5.5f},
       .size = {0.22f, 0.42f},
       .spin = {-500, 500},
       .gravity = {0, -11}});
  add("Collapse", Px(0, 60),
      {.sprites = {"town/works/dust"},
       .bursts = {{.count = 5, .time = 0.3f, .cycles = 3, .interval = 0.18f}},
       .box = {2.6f, 0.4f},
       .direction = {0, 180},
       .lifetime = 0.95f,
       .speed = {0.4f, 1},
       .size = {1.1f, 1.7f},
       .spin = {-40, 40},
       .sizeOverLife = {{0, 0.4f}, {1, 1.1f, Ease::OutCubic}}});
  add("Reveal", {0, height / 2},
      {.sprites = {"town/works/dust"},
       .bursts = {{.count = 16, .time = kReveal - 0.05f}},
       .radius = {0.9f, 1.4f},
       .lifetime = 0.7f,
       .speed = {3, 4.5f},
       .size = {0.8f, 1.3f},
       .spin = {-60, 60},
       .drag = 3});
  add("Sparkles", {0, height / 2},
      {.sprites = {"town/works/sparkle"},
       .bursts = {{.count = 9, .time = kReveal + 0.1f, .cycles = 4, .interval = 0.16f}},
       .box = {2.6f, height},
       .lifetime = {0.6f, 0.9f},
       .speed = {0.4f, 1.6f},
       .size = {0.25f, 0.55f},
       .spin = {-120, 120},
       .drag = 2,
       .sizeOverLife = {{0, 0}, {0.3f, 1, Ease::OutBack}, {1, 0.2f}}});
}

}  // namespace

void AddConstructionWorks(Object& root, float height) {
  // The scaffold is a little lower than the house, but has at least two rows. A house of 600
  // pixels gives 600 * 0.86 / 180 = 2.87, so three rows. The tools are placed by the height of the
  // scaffold, the dust by that of the house.
  const int rows = std::max(2, static_cast<int>(std::ceil(height * 0.86f / kBay.y)));
  const float top = kBay.y * static_cast<float>(rows);
  Clip clip = AddScaffold(root, rows);
  clip.With(AddTool(root, "town/works/hammer", top, {{{-0.6f, 0.15f}, {1.1f, 0.5f}, {0.2f, 0.85f}}}, false));
  clip.With(AddTool(root, "town/works/saw", top, {{{0.6f, 0.3f}, {-1.3f, 0.6f}, {-1.2f, 0.3f}}}, true));
  clip.With(AddTool(root, "town/works/brush", top, {{{0.1f, 0.45f}, {0.2f, 0.15f}, {1.2f, 0.4f}}}, false));
  clip.With(Stay(AddPiece(root, "town/works/barrier", Px(-390, -40)).GetObject(), 0, kInfront));
  clip.With(AddBuilder(root, Px(-230), 0.05f));
  clip.With(AddBuilder(root, Px(250), 0.25f));
  AddDustAndDebris(root, height);
  root.Add<Animator>(AnimatorController().Always(std::move(clip)));
}

}  // namespace tavrin
