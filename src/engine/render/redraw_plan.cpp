#include "engine/render/redraw_plan.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "engine/render/pixel_rects.h"

namespace tavrin {

void RedrawPlan::FindCopied(const DrawnShapes& drawn) {
  copiedBefore = drawn.from;
  copiedBounds = {};
  for (std::size_t i = 0; i < std::min(drawn.from, drawn.shapes.size()); ++i)
    copiedBounds = Around(copiedBounds, drawn.shapes[i].bounds);
}

void RedrawPlan::Note(const DrawnShapes& drawn, std::span<const PixelRect> rects, std::size_t batches) {
  FindCopied(drawn);
  batchCount = batches;
  spans.assign(rects.size() * batchCount, {});
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (const std::uint32_t i : drawn.InRect(r)) spans[r * batchCount + drawn.shapes[i].batch].count = 1;
  }
}

bool RedrawPlan::ClearsBesideCopies(std::span<const PixelRect> rects) const {
  return copiedBefore > 0 &&
         !std::ranges::all_of(rects, [this](const PixelRect& rect) { return rect.Intersection(copiedBounds) == rect; });
}

int RedrawPlan::DrawCalls(std::span<const PixelRect> rects) const {
  int count = rects.empty() ? 0 : 1 + (ClearsBesideCopies(rects) ? 1 : 0);
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (std::size_t b = 0; b < batchCount; ++b) count += spans[r * batchCount + b].count > 0 ? 1 : 0;
  }
  return count;
}

void RedrawPlan::GatherIndices(std::span<const Batch> batches, const DrawnShapes& drawn,
                               std::span<const PixelRect> rects) {
  FindCopied(drawn);
  batchCount = batches.size();
  spans.assign(rects.size() * batchCount, {});
  drawnIndices.clear();
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (const std::uint32_t i : drawn.InRect(r)) {
      const ComparedShape& shape = drawn.shapes[i];
      const Batch& batch = batches[shape.batch];
      const int first = batch.StartOf(shape.place).index;
      const int end = batch.EndOf(shape.place).index;
      // A span's first index and count are ints, as the window's draw calls take them.
      if (drawnIndices.size() + (end - first) > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("A frame draws again more indices than a draw call can take");
      Span& span = spans[r * batchCount + shape.batch];
      if (span.count == 0) span.first = static_cast<int>(drawnIndices.size());
      drawnIndices.insert(drawnIndices.end(), batch.indices.begin() + first, batch.indices.begin() + end);
      span.count += end - first;
    }
  }
}

void RedrawPlan::SplitCopies(const DrawnShapes& drawn, std::span<const PixelRect> rects, const DrawCosts& costs) {
  FindCopied(drawn);
  copies.clear();
  clears.clear();
  for (std::size_t r = 0; r < rects.size(); ++r) {
    const PixelRect& rect = rects[r];
    pieces.clear();
    const PixelRect copied = copiedBefore > 0 ? rect.Intersection(copiedBounds) : PixelRect{};
    if (!copied.IsEmpty()) pieces.push_back({copied, true});
    AroundHole(rect, copied, [&](const PixelRect& piece) { pieces.push_back({piece, false}); });
    LeaveOutHidden(drawn, rects, r, costs);
    for (const Piece& piece : pieces) (piece.copied ? copies : clears).push_back(piece.rect);
  }
}

void RedrawPlan::GatherSolids(const DrawnShapes& drawn, std::size_t r, const PixelRect& rect) {
  solids.clear();
  largest.clear();
  for (const std::uint32_t s : drawn.InRect(r)) {
    PixelRect most;
    for (const PixelRect& solidPart : drawn.occlusion->SolidsOf(s)) {
      const PixelRect solid = solidPart.Intersection(rect);
      if (solid.IsEmpty()) continue;
      solids.push_back(solid);
      if (solid.Area() > most.Area()) most = solid;
    }
    if (!most.IsEmpty()) largest.push_back(most);
  }
  // Shapes that lie side by side, as the pieces of a panel drawn in slices, each hide only a strip, too small to pay
  // for the pieces that leaving it out would cut; together they hide the panel. Where the largest solid parts of two
  // or more meet edge to edge, or overlap, along the same span, the rectangle that they make up is solid too.
  for (int axis = 0; axis < 2; ++axis) {
    const int across = 1 - axis;
    std::ranges::sort(largest, [&](const PixelRect& a, const PixelRect& b) {
      return std::tie(a.min[across], a.max[across], a.min[axis]) < std::tie(b.min[across], b.max[across], b.min[axis]);
    });
    for (std::size_t first = 0; first < largest.size();) {
      PixelRect joined = largest[first];
      std::size_t next = first + 1;
      for (; next < largest.size() && largest[next].min[across] == joined.min[across] &&
             largest[next].max[across] == joined.max[across] && largest[next].min[axis] <= joined.max[axis];
           ++next) {
        joined.max[axis] = std::max(joined.max[axis], largest[next].max[axis]);
      }
      if (next - first > 1) solids.push_back(joined);
      first = next;
    }
  }
}

void RedrawPlan::LeaveOutHidden(const DrawnShapes& drawn, std::span<const PixelRect> rects, std::size_t r,
                                const DrawCosts& costs) {
  // A pixel where a solid shape drawn in the rectangle after the copy lies takes that shape's colour whatever was
  // there, so the copy and the clear need not reach it. Each rectangle of them costs a piece to set up, and a hole
  // leaves up to four around it in place of one, so only the few solid rectangles that save the most are left out.
  constexpr int kMostHoles = 4;
  const auto piecesAround = [](const PixelRect& rect, const PixelRect& hole) {
    int count = 0;
    AroundHole(rect, hole, [&](const PixelRect&) { ++count; });
    return count;
  };
  GatherSolids(drawn, r, rects[r]);
  for (int hole = 0; hole < kMostHoles; ++hole) {
    long long most = 0;
    PixelRect best;
    for (const PixelRect& solid : solids) {
      long long saving = 0;
      for (const Piece& piece : pieces) {
        const PixelRect inside = piece.rect.Intersection(solid);
        if (!inside.IsEmpty()) saving += inside.Area() - (piecesAround(piece.rect, inside) - 1) * costs.piece;
      }
      if (saving > most) {
        most = saving;
        best = solid;
      }
    }
    if (best.IsEmpty()) return;
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Piece piece = pieces[i];
      const PixelRect inside = piece.rect.Intersection(best);
      if (inside.IsEmpty()) continue;
      pieces[i].rect = {};
      AroundHole(piece.rect, inside, [&](const PixelRect& around) { pieces.push_back({around, piece.copied}); });
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.rect.IsEmpty(); });
  }
}

}  // namespace tavrin
