/*
 * Draws a sprite plain, tiled or sliced according to its size settings, and makes child objects
 * that show one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_shapes.h"

namespace tavrin {

Rect SpriteRenderer::Bounds() const { return BoundsOf(sprite.RectAt(Size()), ToWorld()); }

void SpriteRenderer::Draw(DrawList& list) {
  // The list already starts in the object's space, so only a flip calls for another transform.
  if (FlipX() || FlipY()) list.SetTransform(ToWorld());
  if (!size) {
    DrawSprite(list, sprite, sprite.Bounds(), color);
  } else if (tiled) {
    DrawPattern(list, {sprite}, sprite.RectAt(*size), color, 1 / kPixelsPerUnit);
  } else {
    DrawSliced(list, sprite, sprite.RectAt(*size), color, 1 / kPixelsPerUnit);
  }
}

SpriteRenderer& AddSprite(Object& parent, Sprite sprite, const SpriteOptions& options) {
  const std::string& id = sprite.Id();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole id becomes the name.
  auto& renderer =
      parent.AddChild(id.substr(id.rfind('/') + 1), options.position).Add<SpriteRenderer>(sprite, options.order);
  renderer.SetSortingLayer(options.sortingLayer);
  renderer.SetColor(options.color);
  renderer.SetSize(options.size);
  renderer.SetTiled(options.tiled);
  return renderer;
}

}  // namespace tavrin
