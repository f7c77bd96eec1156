/*
 * Turns sprites into quads and polygons of a draw list. Callers give the rectangle of the whole
 * picture, margins included, and each way of drawing narrows it to the trimmed content. Sliced
 * drawing falls back to the stretched kind where slices would make no difference.
 */
#include "engine/render/sprite_shapes.h"

namespace tavrin {
namespace {

Vector2 PointAt(const Rect& rect, Vector2 share) { return rect.min + rect.Size() * share; }
Vector2 ShareOf(const Rect& rect, Vector2 point) { return (point - rect.min) / rect.Size(); }
Rect PartOf(const Rect& rect, const Rect& shares) { return {PointAt(rect, shares.min), PointAt(rect, shares.max)}; }

}  // namespace

void DrawSprite(DrawList& list, Sprite sprite, const Rect& rect, Color color) {
  if (!sprite) return;
  const SpriteInfo& info = sprite.Info();
  if (info.plain) return list.AddPlainQuad(PartOf(rect, info.contentShare), color, *info.plain);
  list.AddQuad(info.texture, PartOf(rect, info.contentShare), info.uv, color);
}

void DrawSliced(DrawList& list, Sprite sprite, const Rect& rect, Color color, float pixelSize) {
  // The slices of a picture of one colour are all of that colour.
  if (!sprite.HasBorder() || sprite.Info().plain) return DrawSprite(list, sprite, rect, color);
  if (rect.IsEmpty() || !list.IsVisible(rect)) return;

  // Pictures with a border are never trimmed, so shares of the picture are shares of its slot.
  const SpriteInfo& info = sprite.Info();
  const Vector2 low(info.border.left, info.border.bottom);
  const Vector2 high(info.border.right, info.border.top);
  // Borders of 20 and 20 on a width of 30, at pixel size 1, scale by min(1, 30 / 40) = 0.75 to 15
  // each, leaving an empty middle. The floor of 1 avoids dividing by zero on an axis without
  // borders.
  const Vector2 scale = glm::min(Vector2(pixelSize), rect.Size() / glm::max(low + high, 1.0f));
  const std::array points{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const std::array uvs{info.uv.min, sprite.UvAt(low / info.size), sprite.UvAt(1.0f - high / info.size), info.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
      if (!slice.IsEmpty())
        list.AddQuad(info.texture, slice, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
    }
  }
}

void DrawPattern(DrawList& list, const Material& material, const Rect& rect, Color color, float pixelSize) {
  const SpriteInfo& info = material.pattern.Info();
  const Vector2 tileSize = info.size * material.scale * pixelSize;
  // No sprite has no size, so it ends here, before the divisions by the tile size.
  if (!(tileSize.x > 0 && tileSize.y > 0) || !list.IsVisible(rect)) return;

  // Starts up to one tile before the rectangle. An offset of 0.25 gives fract(-0.25) = 0.75, so
  // with tiles of 4 from 0 the first begins at -3 and the next at 1. A width of 10 then takes
  // ceil(13 / 4) = 4 columns.
  const Vector2 start = rect.min - glm::fract(-material.offset) * tileSize;
  const Vector2Int count(glm::ceil((rect.max - start) / tileSize));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vector2 cell(x, y);
      const Rect content{start + (cell + info.contentShare.min) * tileSize,
                         start + (cell + info.contentShare.max) * tileSize};
      const Rect shown = content.Intersection(rect);
      if (shown.IsEmpty()) continue;
      // A tile cut at an edge takes the same share of the texture, so it is cropped and not
      // squeezed.
      const Rect uv = PartOf(info.uv, {ShareOf(content, shown.min), ShareOf(content, shown.max)});
      if (info.plain) {
        list.AddPlainQuad(shown, color * material.color, *info.plain);
      } else {
        list.AddQuad(info.texture, shown, uv, color * material.color);
      }
    }
  }
}

void DrawSpritePart(DrawList& list, Sprite sprite, const Rect& rect, Color color, std::span<const Vector2> shares) {
  if (!sprite) return;
  const Rect& content = sprite.Info().contentShare;
  ConvexPolygon polygon;
  // Corners in the margin get coordinates outside the trimmed picture; the cut to the content
  // follows for that reason.
  for (const Vector2& share : shares) polygon.Add({share, sprite.UvAt(ShareOf(content, share)), color});
  polygon.CutTo(content);

  // Cutting a convex polygon by a rectangle's four sides adds at most one corner for each, hence
  // the 4.
  std::array<Vertex, ConvexPolygon::kMaxCorners + 4> corners;
  std::ranges::transform(polygon.Corners(), corners.begin(), [&](const Vertex& corner) {
    return Vertex{PointAt(rect, corner.position), corner.uv, corner.color};
  });
  list.AddPolygon(sprite.Texture(), std::span(corners).first(polygon.Corners().size()));
}

}  // namespace tavrin
