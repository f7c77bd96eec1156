/*
 * Clips a convex polygon in place against a rectangle's four sides in turn, each cut taking the
 * corners that the one before left.
 */
#include "engine/render/polygon.h"

#include <stdexcept>

namespace tavrin {

void ConvexPolygon::Add(const Vertex& corner) {
  if (count >= kMaxCorners) throw std::length_error("A polygon has too many corners");
  corners[count++] = corner;
}

void ConvexPolygon::CutTo(const Rect& rect) {
  for (const int axis : {0, 1}) {
    CutAt(axis, rect.min[axis], 1);
    CutAt(axis, rect.max[axis], -1);
  }
}

void ConvexPolygon::CutAt(int axis, float limit, float inwards) {
  const auto depthOf = [&](const Vertex& corner) { return (corner.position[axis] - limit) * inwards; };
  if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depthOf(corner) >= 0; })) return;

  // Edges are read from this copy, as the kept corners overwrite the array from its start.
  const ConvexPolygon whole = *this;
  count = 0;
  // The check matters only for a polygon that is not convex after all.
  const auto keep = [this](const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  };
  for (std::size_t i = 0; i < whole.count; ++i) {
    const Vertex& from = whole.corners[i];
    const Vertex& to = whole.corners[(i + 1) % whole.count];
    const float fromDepth = depthOf(from);
    const float toDepth = depthOf(to);
    if (fromDepth >= 0) keep(from);
    // A corner right on the limit gives zero here and was kept above, so it is not added twice.
    if (fromDepth * toDepth < 0) {
      // With a limit of 10 and `inwards` -1, an edge from 4 to 12 has depths 6 and -2, so the
      // share is 0.75 and the new corner lies at 10.
      const float share = fromDepth / (fromDepth - toDepth);
      keep({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), Lerp(from.color, to.color, share)});
    }
  }
}

}  // namespace tavrin
