#pragma once

#include <compare>

#include "engine/math/vector.h"

namespace tavrin {

/// Names the pixels that a triangle shows. Only the display turns it into something on the graphics card.
struct TextureId {
  /// `None` draws the plain vertex colour.
  enum class Kind { None, AtlasPage, GlyphPage, Target };

  Kind kind = Kind::None;
  int index = 0;

  friend auto operator<=>(const TextureId&, const TextureId&) = default;
};

/// A picture that a camera draws into and a renderer shows. Copies name the same picture.
class RenderTexture final {
 public:
  explicit RenderTexture(Vector2Int size);

  TextureId Id() const { return id; }
  Vector2Int Size() const { return size; }

 private:
  TextureId id;
  Vector2Int size;
};

}  // namespace tavrin
