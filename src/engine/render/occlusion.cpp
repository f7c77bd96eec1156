#include "engine/render/occlusion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/render/opaque_quad.h"
#include "engine/render/pixel_rects.h"
#include "engine/render/solid_parts.h"

namespace tavrin {

void AddSolidParts(const Batch& batch, std::size_t place, const BatchCover& cover, std::vector<PixelRect>& solids) {
  if (!cover.plain && cover.pictures.empty()) return;
  const std::optional<OpaqueQuad> quad = OpaqueQuad::Of(batch, place);
  if (!quad || !quad->IsUprightInTexture()) return;
  const glm::vec2 low = quad->low;
  const glm::vec2 high = quad->high;

  // A pixel is solid when its centre is inside, by a little more than any rounding on the way.
  const auto add = [&](const Rect& area) {
    constexpr float kRounding = 1.0f / 32;
    static_assert(OpaqueQuad::kNear < kRounding);
    const PixelRect pixels{glm::ivec2(glm::ceil(area.min + kRounding - 0.5f)),
                           glm::ivec2(glm::floor(area.max - kRounding - 0.5f)) + 1};
    if (!pixels.IsEmpty()) solids.push_back(pixels);
  };
  if (cover.plain) {
    add({low, high});
    return;
  }
  const PixelVertex& topLeft = *quad->corners[0];
  const PixelVertex& bottomRight = *quad->corners[3];
  const glm::vec2 uvLow = glm::min(topLeft.uv, bottomRight.uv);
  const glm::vec2 uvHigh = glm::max(topLeft.uv, bottomRight.uv);
  if (!(uvLow.x < uvHigh.x && uvLow.y < uvHigh.y)) return;
  // From texture coordinates to pixels, along each side.
  const glm::vec2 scale = (high - low) / (bottomRight.uv - topLeft.uv);
  constexpr float kSlack = 1e-5f;
  const auto picture = std::ranges::find_if(cover.pictures, [&](const SolidPicture& p) {
    return p.place.min.x - kSlack <= uvLow.x && p.place.min.y - kSlack <= uvLow.y &&
           uvHigh.x <= p.place.max.x + kSlack && uvHigh.y <= p.place.max.y + kSlack;
  });
  if (picture == cover.pictures.end()) return;
  for (const Rect& part : picture->parts) {
    const glm::vec2 solidLow = glm::max(part.min, uvLow);
    const glm::vec2 solidHigh = glm::min(part.max, uvHigh);
    if (!(solidLow.x < solidHigh.x && solidLow.y < solidHigh.y)) continue;
    const glm::vec2 a = low + (solidLow - topLeft.uv) * scale;
    const glm::vec2 b = low + (solidHigh - topLeft.uv) * scale;
    add({glm::min(a, b), glm::max(a, b)});
  }
}

void Occlusion::FindSolids(SolidParts& parts, std::span<const ComparedShape> shapes, std::span<const PixelRect> rects,
                           const CellGrid& cellGrid) {
  // Only what is drawn in the rectangles hides anything there, and cuts keep within them.
  solids.clear();
  solidRanges.resize(shapes.size());
  for (std::size_t s = 0; s < shapes.size(); ++s) {
    const ComparedShape& shape = shapes[s];
    const std::size_t first = solids.size();
    if (std::ranges::any_of(rects, [&](const PixelRect& rect) { return rect.Overlaps(shape.bounds); })) {
      // The pixels of a solid part lie inside its quad, and so within the shape's bounds, which the measure relies on.
      for (const PixelRect& part : parts.Of(s)) solids.push_back(part.Intersection(shape.bounds));
    }
    if (solids.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("A frame has more solid parts than its occlusion can number");
    solidRanges[s] = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(solids.size() - first)};
  }
  if (cellGrid.count == grid.count && hidden.size() == grid.CellCount()) {
    ClearHidden();
  } else {
    hidden.assign(cellGrid.CellCount(), 0);
    hiddenFrom = hiddenTo = {};
  }
  grid = cellGrid;
  if (cellBlocks.size() != 2 * static_cast<std::size_t>(grid.side + 1) * (grid.side + 1)) {
    cellBlocks.clear();
    for (const bool inside : {false, true}) {
      for (int from = 0; from <= grid.side; ++from) {
        for (int to = 0; to <= grid.side; ++to) cellBlocks.push_back(CellBlocks(grid.side, from, to, inside));
      }
    }
  }
}

std::uint8_t CellBlocks(int side, int from, int to, bool inside) {
  // Block `b` holds the pixels from b * side / 8 up to (b + 1) * side / 8, rounded down, so the blocks that lie inside
  // and those that are touched are each a run, whose ends follow from those bounds by rounding up. Pixels beyond the
  // cell change neither.
  if (from <= 0 && side <= to) return 0xFF;
  const auto up = [side](int pixels) { return (8 * pixels + side - 1) / side; };
  from = std::clamp(from, 0, side);
  to = std::clamp(to, 0, side);
  const int first = inside ? up(from) : up(from + 1) - 1;
  const int last = std::min(inside ? up(to + 1) - 2 : up(to) - 1, 7);
  if (first > last) return 0;
  return static_cast<std::uint8_t>(0xFF >> (7 - last) & 0xFF << first);
}

std::uint8_t Occlusion::BlocksOf(int cell, int from, int to, bool inside) const {
  // Pixels beyond the cell change nothing, so the blocks of every span within it are known from the grid's side.
  const int side = grid.side;
  const int origin = cell * side;
  const int first = std::clamp(from - origin, 0, side);
  const int end = std::clamp(to - origin, 0, side);
  return cellBlocks[((inside ? side + 1 : 0) + first) * (side + 1) + end];
}

void Occlusion::ClearHidden() {
  // Of a grid of the same size: the cells outside the box were never hidden.
  for (int y = hiddenFrom.y; y < hiddenTo.y; ++y)
    std::fill(hidden.begin() + y * grid.count.x + hiddenFrom.x, hidden.begin() + y * grid.count.x + hiddenTo.x, 0);
  hiddenFrom = hiddenTo = {};
}

void Occlusion::ClearHidden(const PixelRect& rect) {
  const glm::ivec2 from = rect.min / grid.side;
  const glm::ivec2 to = glm::min((rect.max + grid.side - 1) / grid.side, grid.count);
  for (int y = from.y; y < to.y; ++y)
    std::fill(hidden.begin() + y * grid.count.x + from.x, hidden.begin() + y * grid.count.x + to.x, 0);
}

namespace {

/// Of each set of rows of a cell, all of their blocks.
constexpr std::array<std::uint64_t, 256> kRows = [] {
  std::array<std::uint64_t, 256> rows{};
  for (int set = 0; set < 256; ++set) {
    for (int row = 0; row < 8; ++row) rows[set] |= set >> row & 1 ? std::uint64_t{0xFF} << (8 * row) : 0;
  }
  return rows;
}();

/// The blocks of those columns in those rows of a cell.
std::uint64_t Blocks(std::uint8_t columns, std::uint8_t rows) {
  return columns * std::uint64_t{0x0101010101010101} & kRows[rows];
}

}  // namespace

Occlusion::CellSpan Occlusion::SpanOf(const PixelRect& rect, bool inside) const {
  CellSpan span{rect.min / grid.side, (rect.max + grid.side - 1) / grid.side, {}};
  for (int axis = 0; axis < 2; ++axis) {
    span.ends[axis] = {BlocksOf(span.from[axis], rect.min[axis], rect.max[axis], inside),
                       BlocksOf(span.to[axis] - 1, rect.min[axis], rect.max[axis], inside)};
  }
  return span;
}

PixelRect Occlusion::ShownCells(const PixelRect& part) const {
  const CellSpan span = SpanOf(part, false);
  const glm::ivec2 from = span.from;
  const glm::ivec2 to = span.to;
  const auto shows = [&](int x, int y, std::uint8_t rows) {
    return (Blocks(span.Along(x, 0), rows) & ~hidden[grid.Index(x, y)]) != 0;
  };
  const auto lineShows = [&](int y) {
    const std::uint8_t rows = span.Along(y, 1);
    for (int x = from.x; x < to.x; ++x) {
      if (shows(x, y, rows)) return true;
    }
    return false;
  };
  // Most shapes show in the first cells looked at from each side, so each line is looked along only from its ends, and
  // only as far as can still widen the rectangle.
  int top = from.y;
  while (top < to.y && !lineShows(top)) ++top;
  if (top == to.y) return {};
  int bottom = to.y - 1;
  while (bottom > top && !lineShows(bottom)) --bottom;
  glm::ivec2 low(to.x, top);
  glm::ivec2 high(from.x, bottom + 1);
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t rows = span.Along(y, 1);
    for (int x = from.x; x < low.x; ++x) {
      if (shows(x, y, rows)) {
        low.x = x;
        break;
      }
    }
    for (int x = to.x - 1; x >= high.x; --x) {
      if (shows(x, y, rows)) {
        high.x = x + 1;
        break;
      }
    }
  }
  return low.x < high.x ? PixelRect{low, high} : PixelRect{};
}

void Occlusion::Hide(const PixelRect& solid) {
  const CellSpan span = SpanOf(solid, true);
  const glm::ivec2 from = span.from;
  const glm::ivec2 to = span.to;
  if (from.x >= to.x || from.y >= to.y) return;
  if (hiddenFrom.x >= hiddenTo.x) {
    hiddenFrom = from;
    hiddenTo = to;
  } else {
    hiddenFrom = glm::min(hiddenFrom, from);
    hiddenTo = glm::max(hiddenTo, to);
  }
  for (int y = from.y; y < to.y; ++y) {
    const std::uint8_t rows = span.Along(y, 1);
    std::uint64_t* line = hidden.data() + grid.Index(0, y);
    // Between its first and last cells, a line inside the part hides whole cells.
    const int inner = rows == 0xFF ? from.x + 1 : to.x;
    const int innerEnd = rows == 0xFF ? std::max(inner, to.x - 1) : to.x;
    for (int x = from.x; x < std::min(inner, to.x); ++x) line[x] |= Blocks(span.Along(x, 0), rows);
    std::fill(line + inner, line + innerEnd, ~std::uint64_t{0});
    for (int x = innerEnd; x < to.x; ++x) line[x] |= Blocks(span.Along(x, 0), rows);
  }
}

void Occlusion::Measure(std::span<const ComparedShape> shapes, std::span<const PixelRect> rects, std::uint32_t which,
                        std::size_t within) {
  if (rects.size() > kMostRects) throw std::length_error("Occlusion is measured in more rectangles than it can mark");
  shapeCount = shapes.size();
  showsIn.resize(shapes.size());
  seen.resize(rects.size() * shapes.size());
  for (std::uint32_t& in : showsIn) in &= ~which;
  const std::uint32_t measured = rects.size() >= kMostRects ? which : which & ((std::uint32_t{1} << rects.size()) - 1);
  // A piece of a rectangle hides all that the rectangle did in its cells, as both are whole cells: only the shapes
  // that showed in the rectangle can show in its pieces, and only they hide anything there.
  const bool inPieces = within < kMostRects;
  if (inPieces) lookedFor.assign(shown[within].begin(), shown[within].end());
  for (std::uint32_t m = measured; m != 0; m &= m - 1) shown[std::countr_zero(m)].clear();
  // Most shapes lie outside all of the rectangles measured, and are passed over by the box around them.
  std::optional<PixelRect> around;
  for (std::uint32_t m = measured; m != 0; m &= m - 1) {
    const PixelRect& rect = rects[std::countr_zero(m)];
    if (!rect.IsEmpty()) around = around ? around->Union(rect) : rect;
  }
  if (!around) return;
  // From the front back, so that what a shape hides is known before the shapes under it are looked at.
  const auto visit = [&](std::size_t i) {
    if (!shapes[i].bounds.Overlaps(*around)) return;
    std::uint32_t showsNow = 0;
    for (std::uint32_t m = measured; m != 0; m &= m - 1) {
      const int r = std::countr_zero(m);
      const PixelRect part = shapes[i].bounds.Intersection(rects[r]);
      if (part.IsEmpty()) continue;
      const PixelRect cells = ShownCells(part);
      seen[r * shapes.size() + i] = cells;
      if (cells.IsEmpty()) continue;
      showsNow |= 1u << r;
      shown[r].push_back(static_cast<std::uint32_t>(i));
    }
    showsIn[i] |= showsNow;
    // Only what is under a shape still to be visited is ever asked about.
    if (i == 0 || showsNow == 0) return;
    for (const PixelRect& solidPart : SolidsOf(i)) {
      if (!solidPart.Overlaps(*around)) continue;
      for (std::uint32_t m = showsNow; m != 0; m &= m - 1) {
        const PixelRect solid = solidPart.Intersection(rects[std::countr_zero(m)]);
        if (!solid.IsEmpty()) Hide(solid);
      }
    }
  };
  if (inPieces) {
    for (auto i = lookedFor.rbegin(); i != lookedFor.rend(); ++i) visit(*i);
  } else {
    for (std::size_t i = shapes.size(); i-- > 0;) visit(i);
  }
  for (std::uint32_t m = measured; m != 0; m &= m - 1) std::ranges::reverse(shown[std::countr_zero(m)]);
}

}  // namespace tavrin
