#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace tavrin {

/// A text in the world. Its style and box are in art pixels, like the sprites that it is written on.
class TextRenderer final : public Renderer {
 public:
  /// The box is centred on the object; a side of zero sets no limit.
  TextRenderer(std::string_view text, const TextStyle& style, Vector2 box = {}, int order = 0)
      : Renderer(order), block(text, style), box(box) {}

  const std::string& Text() const { return block.Text(); }
  void SetText(std::string_view value) { block.SetText(value); }
  Color GetColor() const { return block.Style().color; }
  void SetColor(Color value) { block.SetColor(value); }
  TextBlock& Block() { return block; }

  void Draw(DrawList& list) override;

 private:
  TextBlock block;
  Vector2 box;
};

}  // namespace tavrin
