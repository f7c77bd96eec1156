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

/// Upright, in whole pixels from the top left, without its `max` row and column.
struct PixelRect {
  glm::ivec2 min{};
  glm::ivec2 max{};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  int Area() const { return IsEmpty() ? 0 : (max.x - min.x) * (max.y - min.y); }
  bool Overlaps(const PixelRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  PixelRect Union(const PixelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  PixelRect Intersection(const PixelRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace tavrin
