/*
 * Turns sprites and rectangles into coloured quads on a draw list. Within makes nested copies that
 * share the list and the window but build up transform and tint. Sprites and fills end in AddQuad,
 * which moves each quad to the list's space and cuts it to the window there.
 */
#include "ui/illustrations/painter.h"

#include "engine/render/draw_list.h"

namespace tavrin {

Painter Painter::Within(const Pose& pose) const {
  Painter inner = *this;
  inner.space = space * Affine::From(pose.at, pose.angle, pose.stretch * pose.scale);
  inner.tint = tint * pose.tint;
  // An alpha above 1 counts as 1, so a caller can hold a fade at full for a while.
  inner.tint.a *= Clamp01(pose.alpha);
  return inner;
}

Painter Painter::InCells() const {
  Painter inner = Within({.scale = kPixelsPerUnit * pixelSize});
  inner.pixelSize = 1 / kPixelsPerUnit;
  return inner;
}

void Painter::Put(Sprite sprite, const Pose& pose) const {
  if (pose.scale > 0) Within(pose).Put(sprite, sprite.RectAt(sprite.PixelSize() * pixelSize));
}

void Painter::Put(Sprite sprite, const Rect& rect, Color color) const {
  if (!sprite) return;
  const SpriteInfo& info = sprite.Info();
  // The texture covers only the part of `rect` that contentShare gives: 0.25 to 0.75 of a width of
  // 100 is 25 to 75.
  const Rect content{rect.min + rect.Size() * info.contentShare.min, rect.min + rect.Size() * info.contentShare.max};
  AddQuad(info.texture, content, info.uv, color);
}

void Painter::Fill(const Rect& rect, Color color) const { AddQuad({}, rect, {}, color); }

void Painter::Wash(Color color) const {
  if (color.a > 0) list->AddRect(window, color * tint);
}

void Painter::AddQuad(TextureId texture, const Rect& rect, const Rect& uv, Color color) const {
  color = color * tint;
  if (color.a <= 0 || !BoundsOf(rect, space).Overlaps(window)) return;
  ConvexPolygon quad;
  for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
    quad.Add({space.Point(rect.min + rect.Size() * corner), uv.min + uv.Size() * corner, color});
  }
  quad.CutTo(window);
  if (quad.Corners().size() >= 3) list->AddPolygon(texture, quad.Corners());
}

}  // namespace tavrin
