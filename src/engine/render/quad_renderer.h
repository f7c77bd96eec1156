#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace tavrin {

/// A square of one world unit around its object, which shows what a camera drew into a texture, or else a plain colour.
class QuadRenderer final : public Renderer {
 public:
  using Renderer::Renderer;

  void SetTexture(std::optional<RenderTexture> value) { texture = value ? value->Id() : TextureId(); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  void Draw(DrawList& list) override { list.AddQuad(texture, Rect::Around({}, {1, 1}), {{0, 1}, {1, 0}}, color); }

 private:
  TextureId texture;
  Color color;
};

}  // namespace tavrin
