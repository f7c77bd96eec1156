/*
 * Tells whether a batch's shape hides a whole upright rectangle, judging by its vertices and
 * indices. `Of` first sorts the four corners by place, then checks that the two triangles tile the
 * rectangle between them; `IsUprightInTexture` relies on that sorted order and on sides that are
 * not zero. The result points into the batch's vertices, so it holds only while they stay where
 * they are.
 */
#include "engine/render/opaque_quad.h"

#include <algorithm>
#include <bit>
#include <span>

namespace tavrin {

std::optional<OpaqueQuad> OpaqueQuad::Of(const Batch& batch, std::size_t place) {
  const ShapeStart first = batch.StartOf(place);
  const ShapeStart end = batch.EndOf(place);
  if (end.vertex - first.vertex != 4 || end.index - first.index != 6) return std::nullopt;
  const std::span<const PixelVertex> corners(batch.vertices.data() + first.vertex, 4);
  OpaqueQuad quad{corners[0].position, corners[0].position};
  for (const PixelVertex& corner : corners) {
    if (corner.color[3] != 255) return std::nullopt;
    quad.low = glm::min(quad.low, corner.position);
    quad.high = glm::max(quad.high, corner.position);
  }
  const auto near = [](float a, float b) { return std::abs(a - b) <= kNear; };
  // With longer sides than this, no corner can be near both the low and the high side, so its
  // place below is unambiguous.
  if (!(quad.high.x - quad.low.x > 2 * kNear && quad.high.y - quad.low.y > 2 * kNear)) return std::nullopt;
  // Each corner of the rectangle once.
  std::array<int, 4> at{-1, -1, -1, -1};
  for (int c = 0; c < 4; ++c) {
    const glm::vec2 p = corners[c].position;
    if ((!near(p.x, quad.low.x) && !near(p.x, quad.high.x)) || (!near(p.y, quad.low.y) && !near(p.y, quad.high.y)))
      return std::nullopt;
    // The bottom right corner gets 1 + 2 = 3. Two corners at one place leave another place at -1.
    at[(near(p.x, quad.high.x) ? 1 : 0) + (near(p.y, quad.high.y) ? 2 : 0)] = c;
  }
  if (std::ranges::find(at, -1) != at.end()) return std::nullopt;
  // Two triangles, each leaving out one corner; they fill the rectangle when those corners are opposite.
  std::array<int, 2> missing{};
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      const int corner = batch.indices[first.index + t * 3 + k] - first.vertex;
      if (corner < 0 || corner > 3) return std::nullopt;
      seen |= 1 << corner;
    }
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return std::nullopt;
    // A triangle of corners 0, 1 and 2 has `seen` 0b0111, which leaves bit 3: corner 3 is missing.
    missing[t] = std::countr_zero(static_cast<unsigned>(~seen & 15));
  }
  // Corners are opposite when their places in `at` differ in both bits.
  const auto placeOf = [&](int corner) { return static_cast<int>(std::ranges::find(at, corner) - at.begin()); };
  // Places 0 and 3, or 1 and 2, give 3. Neighbouring places give 1 or 2, where the triangles would
  // overlap.
  if ((placeOf(missing[0]) ^ placeOf(missing[1])) != 3) return std::nullopt;
  for (int p = 0; p < 4; ++p) quad.corners[p] = &corners[at[p]];
  return quad;
}

bool OpaqueQuad::IsUprightInTexture() const {
  const PixelVertex& topLeft = *corners[0];
  const PixelVertex& bottomRight = *corners[3];
  // The same nearness, in texture coordinates along each side.
  const glm::vec2 uvNear = kNear * glm::abs(bottomRight.uv - topLeft.uv) / (high - low);
  const auto nearUv = [&](glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) <= uvNear.x && std::abs(a.y - b.y) <= uvNear.y;
  };
  return nearUv(corners[1]->uv, {bottomRight.uv.x, topLeft.uv.y}) &&
         nearUv(corners[2]->uv, {topLeft.uv.x, bottomRight.uv.y});
}

}  // namespace tavrin
