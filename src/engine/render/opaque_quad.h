#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/render/draw_list.h"

namespace tavrin {

/// A shape of a batch that is an upright rectangle of full alpha at each corner, drawn as two triangles that meet on a
/// diagonal: where its pixels are drawn at all, it hides all that is under them, as far as its texture is solid.
struct OpaqueQuad {
  /// A quad cut to a clip has corners that rounding has moved a little, each on its own: far less than the margin by
  /// which a pixel counts as covered. So a corner within this of a side, in pixels, is on it.
  static constexpr float kNear = 1.0f / 1024;

  /// Its rectangle, in pixels from the top left.
  glm::vec2 low{};
  glm::vec2 high{};
  /// Its corners by where they are: bit 0 set for the right, bit 1 for the bottom.
  std::array<const PixelVertex*, 4> corners{};

  /// Of shape `place` of the batch; none if it is not such a quad.
  static std::optional<OpaqueQuad> Of(const Batch& batch, std::size_t place);
  /// Where its texture coordinates run along its sides alike, from the top left corner's to the bottom right's.
  bool IsUprightInTexture() const;
};

}  // namespace tavrin
