#pragma once

#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tavrin {

/// Draws a strip along the way that its object has lately come. Deactivating the object clears it.
class TrailRenderer final : public Renderer {
 public:
  struct Config {
    /// Stretched along the trail with its right edge at the head. Without one the trail is a plain colour.
    Sprite sprite;
    int order = 0;
    int sortingLayer = 0;
    /// Seconds of game time for which a point stays.
    float lifetime = 0.3f;
    /// In its object's own units.
    float width = 0.15f;
    /// These two run from the head (0) to the tail (1).
    Curve widthOverLength{{0, 1}, {1, 0}};
    Gradient gradient = Color::White();
  };

  struct Point {
    /// In the world.
    Vector2 position;
    float age = 0;
  };

  explicit TrailRenderer(Config config) : Renderer(config.order, config.sortingLayer), config(std::move(config)) {}

  float Lifetime() const { return config.lifetime; }
  const Gradient& GetGradient() const { return config.gradient; }
  void SetGradient(Gradient value) { config.gradient = std::move(value); }

  /// On at first. When off, what is there fades away; switching it on again begins a new trail.
  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool value);
  /// The trail begins anew at where the object is at the end of this frame.
  void Clear() { points.clear(); }
  /// From the tail to the head.
  std::span<const Point> Points() const { return points; }

  void Draw(DrawList& list) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Advance();
  void Extend();
  void Shorten();

  Config config;
  std::vector<Point> points;
  bool emitting = true;
};

}  // namespace tavrin
