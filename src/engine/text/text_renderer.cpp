/*
 * Draws a text block centred on its object, scaled from art pixels to world units.
 */
#include "engine/text/text_renderer.h"

#include "engine/render/sprite.h"

namespace tavrin {

void TextRenderer::Draw(DrawList& list) {
  list.SetTransform(GetObject().ToWorld() * Affine::From({}, 0, Vector2(1 / kPixelsPerUnit)));
  block.Draw(list, Rect::Around({}, box));
}

}  // namespace tavrin
