/*
 * Declares pieces that show sprites, a figure or particles. Each function records a name, a size
 * and a step that adds the components, and nothing is created until the piece is built. The steps
 * hold copies of what they need, so one piece can be built several times.
 */
#include "ui/kit/pictures.h"

#include "ui/kit/containers.h"
#include "ui/kit/motion.h"

namespace tavrin::kit {
namespace {

constexpr Color kSunlight = Color::Hex(0xFFF1B0);

Piece Shaped(std::string name, Sprite sprite, Vector2 size) {
  // An empty piece is skipped by `With` and by containers, so callers need not test for a missing
  // sprite.
  if (!sprite) return {};
  return {std::move(name), {.size = size}, [sprite](Object& object) { object.Add<Image>(sprite).SetPreserveAspect(); }};
}

}  // namespace

Piece Picture(Sprite sprite, float height) {
  const Vector2 size = sprite.PixelSize();
  // The width follows the height: a sprite of 200 by 100 at height 50 becomes 100 by 50. A height
  // of 0 keeps the pixel size.
  return Shaped("Picture", sprite, height > 0 ? size * (height / size.y) : size);
}

Piece Icon(Sprite sprite, float size) {
  // The currencies have a second drawing, which stays sharp above the size of the first.
  const std::string large = sprite.Id() + "_large";
  // With a first drawing 96 high, a size of 168 takes the large one if it exists, and otherwise
  // enlarges the first.
  return Shaped("Icon", size > sprite.PixelSize().y && Sprite::Exists(large) ? Sprite(large) : sprite, Vector2(size));
}

Piece Backdrop(Sprite sprite, Color color) {
  // The sprite's own size is only a start, and its proportions are not kept when the piece is
  // resized. Unlike `Icon`, this gives a real piece even without a sprite.
  return {"Backdrop", {.size = sprite.PixelSize()}, [=](Object& object) { object.Add<Image>(sprite, color); }};
}

Piece PelkoFigure(PelkoMood mood, float size) {
  // The figure gets `size` directly, so a later `Size` on the piece changes the rectangle around
  // it but not the figure.
  return {"Figure", {.size = Vector2(size)}, [=](Object& object) {
            AddPelko(object, mood, Placement::Centered(Vector2(size)));
          }};
}

Piece Rays(float size) {
  // Only the beams turn; the glow, 825 wide at the default size of 1500, stands still.
  return Layers(Vector2(size), {Icon("ui/fx/rays", size).Tinted(kSunlight.WithAlpha(0.75f)).Animated(Spin),
                                Icon("ui/shape/glow", size * 0.55f).Tinted(kSunlight.WithAlpha(0.6f))})
      .Named("Rays");
}

Piece Effect(std::string name, ParticleSystem::Config config) {
  // A side of 0 would be told to follow the content, hence the size of one pixel.
  return {std::move(name), {.size = {1, 1}}, [config = std::move(config)](Object& object) {
            // The inner `Add` runs first, because the renderer needs the particle system that it
            // draws.
            object.Add<EmbeddedRenderer>(object.Add<ParticleSystem>(config));
          }};
}

Piece Confetti(float delay) {
  // The directions fan out evenly around 90 degrees, 65 to either side, and gravity then pulls the
  // pieces down. They start and end at size 0, so none appears or vanishes at full size.
  return Effect("Confetti", {.sprites = {"ui/fx/confetti_strip", "ui/fx/confetti_curl", "ui/fx/confetti_triangle"},
                             .playsOnEnable = true,
                             .bursts = {{.count = 35, .time = delay, .cycles = 2, .interval = 0.12f}},
                             .box = {560, 40},
                             .direction = {25, 155},
                             .lifetime = {1.8f, 3},
                             .speed = {700, 2300},
                             .size = {20, 34},
                             .rotation = {0, 360},
                             .spin = {-300, 300},
                             .colors = {Color::Hex(0xE5502F), Color::Hex(0x49B6F2), Color::Hex(0xFFCB2E),
                                        Color::Hex(0x55C763), Color::Hex(0xF58FA8), Color::Hex(0x9B7BE8)},
                             .gravity = {0, -1100},
                             .drag = 2.8f,
                             .sizeOverLife = {{0, 0}, {0.04f, 1}, {0.8f, 1}, {1, 0}},
                             .flutter = 1.6f});
}

Piece Sparkles(Vector2 area) {
  // At 5 a second, each living 0.7 to 1.1 seconds, roughly 4 or 5 glints show at once.
  return Effect("Sparkles", {.sprites = {"ui/fx/sparkle"},
                             .playsOnEnable = true,
                             .loops = true,
                             .rateOverTime = 5,
                             .box = area,
                             .lifetime = {0.7f, 1.1f},
                             .size = {32, 68},
                             .spin = {-50, 50},
                             .colors = {Color::White(), kSunlight},
                             .sizeOverLife = {{0, 0}, {0.4f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}}});
}

}  // namespace tavrin::kit
