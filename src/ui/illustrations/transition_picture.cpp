/*
 * Draws an animated journey, a train before a landscape that scrolls past, as a function of the
 * elapsed time. Draw sets up a Landscape whose origin is on the ground line, then paints distance,
 * wayside and train from back to front. The layers repeat sideways through Landscape::Repeat,
 * where a greater depth makes the nearer ones pass faster. The flag toTown chooses the evening
 * sky, the cottages and a mirrored picture.
 */
#include "ui/illustrations/transition_picture.h"

#include <array>

#include "engine/render/atlas_preloads.h"
#include "ui/illustrations/side_train.h"

namespace tavrin {
namespace {

/// Pixels a second at which the track runs by.
constexpr float kSpeed = 620;
constexpr float kRailY = -108;

/// The view of the land, with the ground line at y 0.
struct Landscape {
  /// Calls `put(index, x)` for each repeat of a layer that is in or near the view. `depth` is its share of the speed.
  template <class F>
  void Repeat(float period, float depth, F put) const {
    const float scroll = time * kSpeed * depth;
    // Begins about two repeats left of the view and ends one period beyond its right side, so
    // `period` must be above 0. An item keeps its `i` as it scrolls left, and so its look; the
    // sign is dropped because callers take a remainder of the index.
    for (int i = RoundToInt((scroll + view.min.x) / period) - 2;; ++i) {
      const float x = static_cast<float>(i) * period - scroll;
      if (x > view.max.x + period) return;
      put(std::abs(i), x);
    }
  }

  void Strip(Sprite sprite, float y, float scale, float period, float depth) const {
    Repeat(period, depth, [&](int, float x) { painter.Put(sprite, {.at = {x, y}, .scale = scale}); });
  }

  Painter painter;
  Rect view;
  float time;
};

void PaintDistance(const Landscape& land, bool isEvening) {
  const Painter& painter = land.painter;
  const Rect sky{{land.view.min.x - 400, -20}, land.view.max + Vector2(400, 20)};
  if (isEvening) {
    painter.Wash(Color::Hex(0xFFDFA0));
    painter.Put("ui/shape/fade", sky, Color::Hex(0xF08A8E));
  } else {
    painter.Put("town/sky/gradient", sky);
  }
  painter.Put("town/sky/sun", {.at = {330, isEvening ? 600 : 1020}, .scale = 1.5f});
  land.Repeat(560, 0.1f, [&](int i, float x) {
    painter.Put(i % 2 == 0 ? "town/sky/cloud_large" : "town/sky/cloud_small",
                {.at = {x, i % 2 == 0 ? 1090 : 560}, .alpha = 0.9f});
  });
  land.Strip("town/land/mountains", 110, 1.3f, 988, 0.12f);
  land.Strip("town/land/hills_far", 50, 1.4f, 1260, 0.3f);
  land.Strip("town/land/hills_near", 40, 1.2f, 1080, 0.55f);
}

void PaintWayside(const Landscape& land, bool isNearTown) {
  constexpr std::array kWoods{"pine", "tree", "sheep", "pine", "tree_apple", "bush"};
  constexpr std::array kOutskirts{"cottage_red", "tree_blossom", "cottage_blue", "lamp", "cottage_teal", "tree_apple"};
  constexpr std::array kMeadow{"flowers", "tuft", "bush_flowers", "tuft", "rock", "flowers", "bush"};
  const Painter& painter = land.painter;
  painter.Put("town/land/meadow", Rect{land.view.min - 100.0f, {land.view.max.x + 100, -140}});
  land.Strip("town/land/street", 0, 1, 360, 1);
  land.Repeat(290, 1, [&](int i, float x) {
    // Both lists must have the same length, since one size serves for the remainder and the choice
    // between them needs one type.
    painter.Put(SpriteNamed("town/props/{}", (isNearTown ? kOutskirts : kWoods)[i % kWoods.size()]),
                {.at = {x, 24}, .scale = 1.15f});
  });
  for (int row = 0; row < 4; ++row) {
    const auto nearness = static_cast<float>(row);
    land.Repeat(400 + 70 * nearness, 1.15f + 0.2f * nearness, [&](int i, float x) {
      painter.Put(SpriteNamed("town/props/{}", kMeadow[(i + 2 * row) % kMeadow.size()]),
                  {.at = {x + 200 * Scatter(i, row), -280 - 170 * nearness - 50 * Scatter(i)},
                   .scale = 1.2f + 0.25f * nearness});
    });
  }
}

void PaintTrain(const Landscape& land) {
  // It hurries in and out, and lingers in the middle.
  const float way = 2 * glm::fract(land.time / TransitionPicture::kCrossingSeconds) - 1;
  // The curve is flattest around 0: at a way of 0.5 the train is only 0.2375 of the full distance
  // from the middle. At -1 and 1 it stands 420 beyond the view's edge, where the cycle starts
  // again.
  const float x = (land.view.max.x + 420) * way * Lerp(0.3f, 1.0f, way * way);
  const Painter train = land.painter.Within({.at = {x, kRailY}, .scale = 1.15f});
  const Painter engine = train.Within({.at = {116, 0}, .scale = 0.95f});
  PaintSmoke(engine, {118, 255}, {-520, 210}, land.time, 0.16f);
  train.Put("story/train", {.stretch = {1, 1.008f + 0.008f * Wave(land.time, 0.2f)}});
  // The wheels roll with the train's own move plus the ground that passes under it.
  PaintWheels(engine, -330, 0.6f * (x + land.time * kSpeed));
}

}  // namespace

// The train and its wheels share a page; the rest is the town's and the interface's.
void PreloadTransitionPicture() { PreloadPageOf("story/train"); }

void TransitionPicture::Draw(DrawList& list, const Rect& rect, float alpha) {
  const Vector2 ground(rect.Center().x, rect.Center().y - 280);
  // The flip for toTown turns about the rect's middle, so the view, which reaches equally far to
  // both sides of it, still fits and the train runs to the left.
  const Painter painter = Painter(list, rect, Faded(alpha)).Within({.at = ground, .stretch = {toTown ? -1 : 1, 1}});
  const Landscape land{painter, {rect.min - ground, rect.max - ground}, Elapsed()};
  PaintDistance(land, toTown);
  PaintWayside(land, toTown);
  PaintTrain(land);
}

TransitionPicture& AddTransitionPicture(Object& parent, const Placement& placement) {
  return AddRect(parent, "Journey", placement).GetObject().Add<TransitionPicture>();
}

}  // namespace tavrin
