#pragma once

#include <array>
#include <span>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace tavrin {

struct Vertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// A small convex polygon that can be cut to a rectangle without allocating.
class ConvexPolygon final {
 public:
  /// The most corners that one may start with.
  static constexpr std::size_t kMaxCorners = 8;

  /// Throws past `kMaxCorners`.
  void Add(const Vertex& corner);
  /// Call it once: each cut can add a corner for each side.
  void CutTo(const Rect& rect);
  std::span<const Vertex> Corners() const { return {corners.data(), count}; }

 private:
  void CutAt(int axis, float limit, float inwards);

  std::array<Vertex, kMaxCorners + 4> corners;
  std::size_t count = 0;
};

}  // namespace tavrin
