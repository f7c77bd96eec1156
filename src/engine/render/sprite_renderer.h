#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tavrin {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : Renderer(order), sprite(sprite) {}

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = value; }
  /// Multiplies the sprite.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// In world units. At a size other than its own, a sprite with a border is nine-sliced and another is stretched.
  Vector2 Size() const { return size ? *size : sprite.Size(); }
  void SetSize(std::optional<Vector2> value) { size = value; }
  /// Repeats the sprite over its size instead.
  void SetTiled(bool value) { tiled = value; }

  /// Mirrors it about its pivot, without its children.
  bool FlipX() const { return flip.x < 0; }
  bool FlipY() const { return flip.y < 0; }
  void SetFlipX(bool value) { flip.x = value ? -1 : 1; }
  void SetFlipY(bool value) { flip.y = value ? -1 : 1; }

  /// The upright rectangle around it, in the world.
  Rect Bounds() const;

  void Draw(DrawList& list) override;

 private:
  Affine ToWorld() const { return GetObject().ToWorld() * Affine::From({}, 0, flip); }

  Sprite sprite;
  Color color;
  std::optional<Vector2> size;
  Vector2 flip{1, 1};
  bool tiled = false;
};

struct SpriteOptions {
  Vector2 position;
  int order = 0;
  int sortingLayer = 0;
  Color color;
  std::optional<Vector2> size;
  bool tiled = false;
};

/// A new child of `parent` that shows `sprite`, named after the last part of its id.
SpriteRenderer& AddSprite(Object& parent, Sprite sprite, const SpriteOptions& options = {});

}  // namespace tavrin
