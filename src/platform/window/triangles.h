#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace tavrin {

/// Red, green, blue and straight alpha.
using Rgba = std::array<std::uint8_t, 4>;

/// A triangle's corner as the graphics card takes it. Position and texture coordinates both run from the top left.
struct PixelVertex {
  glm::vec2 position;
  Rgba color;
  glm::vec2 uv;
};

}  // namespace tavrin
