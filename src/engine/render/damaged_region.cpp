#include "engine/render/damaged_region.h"

#include <algorithm>
#include <cstring>

#include "engine/render/pixel_rects.h"

namespace tavrin {
namespace {

/// Two rectangles whose joint rectangle covers at most this many pixels more than they do become one.
constexpr int kCheapMerge = 32 * 32;

}  // namespace

bool DamagedRegion::Find(const ShapeComparison& compared, SolidParts& parts, Vector2Int pictureSize) {
  SetWhole(pictureSize);
  rects.clear();
  const std::span<const ComparedShape> shapes = compared.Shapes();
  const std::span<const ComparedShape> lastShapes = compared.LastShapes();
  // Where nothing changed, nothing is marked, and there is nothing to hide.
  bool changed = false;
  for (std::size_t i = 0; i < shapes.size() && !changed; ++i) changed = !compared.Unchanged(i);
  for (std::size_t i = 0; i < lastShapes.size() && !changed; ++i) changed = compared.Gone(i);
  if (!changed) return true;
  // A shape that changed under a solid one that stands still, drawn after it in both frames, changes no pixel there.
  FindStillCovers(compared, parts);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (!compared.Unchanged(i)) Mark(shapes[i].bounds, static_cast<std::int32_t>(i), -1);
  }
  for (std::size_t i = 0; i < lastShapes.size(); ++i) {
    if (compared.Gone(i)) Mark(lastShapes[i].bounds, -1, static_cast<std::int32_t>(i));
  }
  if (!GatherGroups()) return false;
  MergeCheap();
  return true;
}

void DamagedRegion::SetWhole(Vector2Int pictureSize) {
  size = pictureSize;
  grid = CellGrid::Over(size);
  marks.assign(grid.CellCount(), 0);
  rects.assign(1, PixelRect{{}, size});
}

void DamagedRegion::Mark(const PixelRect& bounds, std::int32_t place, std::int32_t lastPlace) {
  const glm::ivec2 cells = grid.count;
  const glm::ivec2 from = glm::clamp(bounds.min / grid.side, glm::ivec2(0), cells - 1);
  const glm::ivec2 to = glm::clamp((bounds.max - 1) / grid.side, glm::ivec2(0), cells - 1);
  if (bounds.max.x <= 0 || bounds.max.y <= 0 || bounds.min.x >= size.x || bounds.min.y >= size.y) return;
  // The still covers are in drawing order in both frames, as the shapes that stand still keep their order: those drawn
  // after the shape, in either frame, are the ones from the first that is. A cell under any of them is hidden.
  const auto firstAfter = [&](std::int32_t at, std::int32_t StillCover::* of) {
    return at < 0 ? stillCovers.end()
                  : std::ranges::upper_bound(stillCovers, at, {}, [&](const StillCover& cover) { return cover.*of; });
  };
  const auto later = std::min(firstAfter(place, &StillCover::place), firstAfter(lastPlace, &StillCover::lastPlace));
  overCells.clear();
  for (auto cover = later; cover != stillCovers.end(); ++cover) {
    if (cover->from.x <= to.x && from.x < cover->to.x && cover->from.y <= to.y && from.y < cover->to.y)
      overCells.push_back(*cover);
  }
  for (int y = from.y; y <= to.y; ++y) {
    if (overCells.empty()) {
      std::fill_n(marks.begin() + grid.Index(from.x, y), to.x - from.x + 1, 1);
      continue;
    }
    for (int x = from.x; x <= to.x; ++x) {
      const bool hidden = std::ranges::any_of(overCells, [&](const StillCover& cover) {
        return cover.from.x <= x && x < cover.to.x && cover.from.y <= y && y < cover.to.y;
      });
      if (!hidden) marks[grid.Index(x, y)] = 1;
    }
  }
}

void DamagedRegion::FindStillCovers(const ShapeComparison& compared, SolidParts& parts) {
  // Only a large one hides enough to be worth the asking.
  constexpr int kLeastCover = 64 * 64;
  stillCovers.clear();
  const std::span<const ComparedShape> shapes = compared.Shapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const ComparedShape& shape = shapes[i];
    if (!compared.Unchanged(i) || shape.bounds.Area() < kLeastCover) continue;
    for (const PixelRect& solid : parts.Of(i)) {
      // The cells inside it; those at the picture's far edges end there.
      const glm::ivec2 from = (solid.min + grid.side - 1) / grid.side;
      glm::ivec2 to = solid.max / grid.side;
      for (int axis = 0; axis < 2; ++axis) {
        if (solid.max[axis] >= size[axis]) to[axis] = grid.count[axis];
      }
      if (solid.Area() >= kLeastCover && from.x < to.x && from.y < to.y)
        stillCovers.push_back({from, to, static_cast<std::int32_t>(i), compared.PartnerOf(i)});
    }
  }
}

bool DamagedRegion::GatherGroups() {
  // Each group of cells that touch, sides or corners, gives the rectangle around it.
  const glm::ivec2 cells = grid.count;
  const PixelRect screen{{}, size};
  // Most cells are not marked, so each search leaps to the next that is, and those taken are marked 2.
  const auto nextMarked = [&](std::size_t from) {
    const void* found = std::memchr(marks.data() + from, 1, marks.size() - from);
    return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - marks.data()) : -1;
  };
  for (int start = nextMarked(0); start >= 0; start = nextMarked(start + 1)) {
    if (std::ssize(rects) == kMostGroups) return false;
    glm::ivec2 low(start % cells.x, start / cells.x);
    glm::ivec2 high = low;
    // A run of marked cells along a row at a time: each run taken marks the runs that it touches in the rows above and
    // below, by their first cells there.
    stack.assign(1, start);
    while (!stack.empty()) {
      const int y = stack.back() / cells.x;
      int left = stack.back() % cells.x;
      stack.pop_back();
      std::uint8_t* row = &marks[grid.Index(0, y)];
      if (row[left] != 1) continue;
      int right = left;
      while (left > 0 && row[left - 1] == 1) --left;
      while (right + 1 < cells.x && row[right + 1] == 1) ++right;
      std::fill(row + left, row + right + 1, 2);
      low = glm::min(low, glm::ivec2(left, y));
      high = glm::max(high, glm::ivec2(right, y));
      const int from = std::max(left - 1, 0);
      const int to = std::min(right + 1, cells.x - 1);
      for (const int next : {y - 1, y + 1}) {
        if (next < 0 || next >= cells.y) continue;
        const std::uint8_t* nextRow = &marks[grid.Index(0, next)];
        for (int x = from; x <= to; ++x) {
          if (nextRow[x] == 1 && (x == from || nextRow[x - 1] != 1))
            stack.push_back(static_cast<std::int32_t>(grid.Index(x, next)));
        }
      }
    }
    rects.push_back(PixelRect{low * grid.side, (high + 1) * grid.side}.Intersection(screen));
  }
  return true;
}

void DamagedRegion::MergeCheap() {
  // Those that overlap, or nearly fill the rectangle around both, become one.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; ++a) {
      for (std::size_t b = a + 1; b < rects.size() && !merged; ++b) {
        if (MergeCost(rects[a], rects[b]) > kCheapMerge) continue;
        rects[a] = rects[a].Union(rects[b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
        merged = true;
      }
    }
  }
}

void DamagedRegion::MergeOverlapping() {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; ++a) {
      for (std::size_t b = a + 1; b < rects.size() && !merged; ++b) {
        if (!rects[a].Overlaps(rects[b])) continue;
        rects[a] = rects[a].Union(rects[b]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
        merged = true;
      }
    }
  }
}

void DamagedRegion::MergeCheapest() {
  std::size_t bestA = 0;
  std::size_t bestB = 1;
  long long best = -1;
  for (std::size_t a = 0; a < rects.size(); ++a) {
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      if (const long long cost = MergeCost(rects[a], rects[b]); best < 0 || cost < best) {
        best = cost;
        bestA = a;
        bestB = b;
      }
    }
  }
  rects[bestA] = rects[bestA].Union(rects[bestB]);
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
}

}  // namespace tavrin
