/*
 * Draws what a canvas shows in a rectangle: sprites whole or partly filled, camera textures, and
 * other renderers. `OnCreated` registers the graphic with its rectangle, which is where the canvas
 * finds it. `Image::Draw` settles tint and rectangle, then picks a way to fill, and all but the
 * sector end in `DrawWhole`. Setters that affect `ContentSize` also invalidate the content; the
 * others change only the next drawing.
 */
#include "engine/canvas/graphic.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_shapes.h"

namespace tavrin {

void Graphic::OnCreated() {
  if (GetRect().graphic) throw std::logic_error(GetObject().Path() + " has two graphics");
  GetRect().graphic = this;
  InvalidateContent();
}

void Image::SetSprite(Sprite value) {
  // `exchange` hands back the old sprite, so the sizes before and after are compared; a swap for
  // one of equal size needs no new layout.
  if (std::exchange(sprite, value).PixelSize() != value.PixelSize()) InvalidateContent();
}

Image& Image::SetTiled(bool value) {
  tiled = value;
  return *this;
}

Image& Image::SetPreserveAspect(bool value) {
  preserveAspect = value;
  return *this;
}

Image& Image::SetPixelSize(float value) {
  pixelSize = value;
  InvalidateContent();
  return *this;
}

Image& Image::SetFill(Fill value) {
  fill = value;
  return *this;
}

void Image::Draw(DrawList& list, const Rect& bounds, float alpha) {
  const Color tint = Faded(alpha);
  if (tint.a <= 0 || fillAmount <= 0 || bounds.IsEmpty()) return;
  Rect rect = bounds;
  if (preserveAspect && sprite) {
    const Vector2 ratio = bounds.Size() / sprite.PixelSize();
    // The smaller ratio wins: a 200 x 100 sprite in a 100 x 100 rectangle gets 0.5 and is drawn
    // 100 x 50, centred.
    rect = Rect::Around(bounds.Center(), sprite.PixelSize() * std::min(ratio.x, ratio.y));
  }

  if (fillAmount >= 1) return DrawWhole(list, rect, tint);
  if (fill == Fill::Clockwise) return DrawSector(list, rect, tint);
  if (fill == Fill::Bar) return DrawBar(list, rect, tint);
  const Vector2 share = fill == Fill::FromLeft ? Vector2(fillAmount, 1) : Vector2(1, fillAmount);
  // Cuts the picture instead of squeezing it: at 0.25 from the left, a 200 wide image shows its
  // first 50 units unscaled.
  list.PushClip({rect.min, rect.min + rect.Size() * share});
  DrawWhole(list, rect, tint);
  list.PopClip();
}

void Image::DrawWhole(DrawList& list, const Rect& rect, Color tint) const {
  if (!sprite && !material) return list.AddRect(rect, tint);
  if (tiled) {
    DrawPattern(list, {.pattern = sprite}, rect, tint, pixelSize);
  } else {
    DrawSliced(list, sprite, rect, tint, pixelSize);
  }
  if (material) DrawPattern(list, material, rect, tint, pixelSize);
}

void Image::DrawSector(DrawList& list, const Rect& rect, Color tint) const {
  // A triangle for each quarter turn, long enough to take in the corner, is cut to the picture.
  const Vector2 middle(0.5f);
  // A fill of 0.7 sweeps 252 degrees, in parts of 90, 90 and 72.
  const float sweep = 360 * fillAmount;
  for (float from = 0; from < sweep; from += 90) {
    const float to = std::min(from + 90, sweep);
    // Points are shares of the rectangle. The first full quarter's outer edge runs from (0.5, 1.5)
    // to (1.5, 0.5), just through the corner (1, 1).
    DrawSpritePart(list, sprite, rect, tint,
                   std::array{middle, middle + UnitVectorAt(90 - from), middle + UnitVectorAt(90 - to)});
  }
}

void Image::DrawBar(DrawList& list, const Rect& rect, Color tint) const {
  // Narrows the rectangle itself rather than clipping it, so a sliced sprite's right border moves
  // along with the fill.
  DrawWhole(list, {rect.min, {Lerp(rect.min.x, rect.max.x, fillAmount), rect.max.y}}, tint);
}

void TextureImage::Draw(DrawList& list, const Rect& rect, float alpha) {
  if (texture) list.AddQuad(texture->Id(), rect, {{0, 1}, {1, 0}}, Faded(alpha));
}

EmbeddedRenderer::EmbeddedRenderer(Renderer& renderer) : renderer(renderer) { renderer.HideFromCameras(); }

void EmbeddedRenderer::Draw(DrawList& list, const Rect&, float alpha) {
  if (!renderer.IsEnabled()) return;
  // `Renderer::Draw` takes no alpha, so it travels in the list, and must go back to 1 for the
  // graphics that follow.
  list.SetOpacity(Faded(alpha).a);
  renderer.Draw(list);
  list.SetOpacity(1);
}

Image& AddImage(Object& parent, Sprite sprite, Placement placement, Color color) {
  for (const int axis : {0, 1}) {
    const bool isStretched = placement.anchorMin[axis] != placement.anchorMax[axis] || placement.flexible[axis] > 0;
    // Each axis is decided alone: a 64 x 32 sprite with a size of (0, 50) becomes 64 x 50.
    if (placement.size[axis] == 0 && !isStretched) placement.size[axis] = sprite.PixelSize()[axis];
  }
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole id.
  std::string name = sprite ? sprite.Id().substr(sprite.Id().rfind('/') + 1) : "Image";
  return AddRect(parent, std::move(name), placement).GetObject().Add<Image>(sprite, color);
}

Image& AddPicture(Object& parent, Sprite sprite, Vector2 position, Color color) {
  return AddImage(parent, sprite, {.pivot = sprite.Pivot(), .position = position}, color);
}

}  // namespace tavrin
