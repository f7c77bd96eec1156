#pragma once

#include <optional>

#include "engine/canvas/ui_rect.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace tavrin {

class DrawList;
class Renderer;

/// What a canvas draws in a rectangle, while it is enabled. An object has one at most.
class Graphic : public RectComponent {
 public:
  /// Multiplies a picture, and is the colour of a text.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// What it would take, unconstrained but for that width.
  virtual Vector2 ContentSize(float /*widthLimit*/) const { return {}; }
  /// `alpha` is that of the groups above.
  virtual void Draw(DrawList& list, const Rect& rect, float alpha) = 0;

 protected:
  Color Faded(float alpha) const { return color.WithAlpha(color.a * alpha); }
  void InvalidateContent() const { GetRect().InvalidateContent(); }

 private:
  void OnCreated() final;

  Color color;
};

/// A sprite that fills its rectangle, nine-sliced if it has a border. Without a sprite it is a plain colour.
class Image final : public Graphic {
 public:
  /// How a filled image grows with its fill amount.
  enum class Fill {
    FromLeft,
    FromBottom,
    /// From the top.
    Clockwise,
    /// From the left, and keeps its right end: for the rounded fill of a progress bar.
    Bar,
  };

  explicit Image(Sprite sprite = {}, Color color = {}) : sprite(sprite) { SetColor(color); }

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value);

  /// Repeats the sprite instead.
  Image& SetTiled(bool value = true);
  /// Keeps the sprite's shape, in the middle of the rectangle.
  Image& SetPreserveAspect(bool value = true);
  /// Scales its borders or tiles.
  Image& SetPixelSize(float value);

  /// Within 0..1; 1 at first.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }
  Image& SetFill(Fill value);

  /// A pattern that is repeated over the rectangle, on top of any sprite and in the same colour.
  const Material& GetMaterial() const { return material; }
  void SetMaterial(const Material& value) { material = value; }

  Vector2 ContentSize(float) const override { return sprite.PixelSize() * pixelSize; }
  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  void DrawWhole(DrawList& list, const Rect& rect, Color tint) const;
  void DrawSector(DrawList& list, const Rect& rect, Color tint) const;
  void DrawBar(DrawList& list, const Rect& rect, Color tint) const;

  Sprite sprite;
  Material material;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;
  float pixelSize = 1;
  bool tiled = false;
  bool preserveAspect = false;
};

/// Shows what a camera draws into a texture.
class TextureImage final : public Graphic {
 public:
  explicit TextureImage(std::optional<RenderTexture> texture = {}) : texture(texture) {}

  void SetTexture(std::optional<RenderTexture> value) { texture = value; }
  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  std::optional<RenderTexture> texture;
};

/// Has the canvas draw a renderer of its object, such as particles, in the order of the hierarchy and inside its clips.
/// The renderer then counts in the canvas's pixels.
class EmbeddedRenderer final : public Graphic {
 public:
  explicit EmbeddedRenderer(Renderer& renderer);

  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  Renderer& renderer;
};

/// A new child that shows `sprite`, named after the last part of its id. A side that the placement leaves without a
/// size, a stretch or a flexible share takes the sprite's.
Image& AddImage(Object& parent, Sprite sprite, Placement placement = {}, Color color = {});
/// The same at the sprite's own size, with the sprite's pivot at `position` from the parent's centre.
Image& AddPicture(Object& parent, Sprite sprite, Vector2 position = {}, Color color = {});

}  // namespace tavrin
