#include "engine/render/still_pricing.h"

#include <algorithm>
#include <bit>

#include "engine/render/pixel_rects.h"

namespace tavrin {
namespace {

/// The side of the cells in which drawing on the still picture is reckoned.
constexpr int kStillCell = 32;

}  // namespace

void StillPricing::Price(const ShapeComparison& compared, const DrawnShapes& drawn, std::span<const PixelRect> rects,
                         bool whole, Vector2Int size, const DrawCosts& costs) {
  const std::size_t count = drawn.shapes.size();
  savings.assign(count + 1, 0);
  // Rectangles over most of the picture, as where a popup's dimmer fades over all else, are reckoned as a whole.
  constexpr double kBroad = 0.5;
  long long area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  const double share = whole ? 1 : static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
  if (share > kBroad) {
    AddBroadSavings(compared, drawn, rects, size, costs);
  } else {
    AddPartSavings(compared, drawn, rects, size);
  }

  // Over about this many frames.
  constexpr double kFrames = 16;
  meanSavings.resize(savings.size());
  // The first place of the most.
  std::size_t best = 0;
  for (std::size_t s = 0; s <= count; ++s) {
    meanSavings[s] += (static_cast<double>(savings[s]) - meanSavings[s]) / kFrames;
    if (meanSavings[s] > meanSavings[best]) best = s;
  }
  const std::size_t current = std::min(drawn.from, count);
  split = {best, meanSavings[best], meanSavings[current], MoveCost(drawn.shapes, size, current, best)};
}

void StillPricing::Carry(const ShapeComparison& compared) {
  if (meanSavings.empty()) return;
  carried.resize(compared.Shapes().size() + 1);
  for (std::size_t s = 0; s < carried.size(); ++s)
    carried[s] = meanSavings[std::min(compared.LastPlaceOf(s), meanSavings.size() - 1)];
  std::swap(carried, meanSavings);
}

long long StillPricing::MoveCost(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t current,
                                 std::size_t best) {
  // Shapes that join the picture are drawn over it once; where shapes leave it, all that is under them is drawn again.
  long long moveCost = 0;
  const PixelRect screen{{}, size};
  PixelRect left;
  for (std::size_t s = std::min(best, current); s < std::max(best, current); ++s) {
    const PixelRect part = shapes[s].bounds.Intersection(screen);
    if (best > current) {
      moveCost += part.Area();
    } else {
      left = Around(left, part);
    }
  }
  if (!left.IsEmpty()) {
    for (std::size_t s = 0; s < best; ++s) moveCost += shapes[s].bounds.Intersection(left).Area();
  }
  return moveCost;
}

void StillPricing::AddPartSavings(const ShapeComparison& compared, const DrawnShapes& drawn,
                                  std::span<const PixelRect> rects, Vector2Int size) {
  const std::span<const ComparedShape> shapes = drawn.shapes;
  const std::span<const ComparedShape> lastShapes = compared.LastShapes();
  const std::size_t count = shapes.size();
  // Copying in the shapes before a place saves their drawing in the rectangles. But where a shape before the place
  // changed, the still picture is brought up to date first, around that change alone, however large the rectangle
  // that it lies in: it is cleared there, and all the shapes before the place that reach there are drawn again. A
  // shape that moved leaves where it was and comes where it is, which overlap: a shape that has gone and one that
  // came, of about its size, over it, are taken as one, from the earlier place. The changes of those that came are
  // found in the same pass over the shapes.
  const PixelRect screen{{}, size};
  changes.clear();
  long long saved = 0;
  for (std::size_t s = 0; s <= count; ++s) {
    savings[s] += saved;
    if (s == count) break;
    for (std::uint32_t in = drawn.occlusion->ShownIn(s, rects.size()); in != 0; in &= in - 1)
      saved += shapes[s].bounds.Intersection(rects[std::countr_zero(in)]).Area();
    if (compared.Unchanged(s)) continue;
    const PixelRect part = shapes[s].bounds.Intersection(screen);
    if (!part.IsEmpty()) changes.push_back({s, part});
  }

  const std::size_t came = changes.size();
  FindCame(came, size);
  const glm::ivec2 coarse = (size + kStillCell - 1) / kStillCell;
  // A shape that has gone was drawn at the place in this frame's order that goes with its own in the last's.
  for (std::size_t gone = 0; gone < lastShapes.size(); ++gone) {
    const std::size_t s = compared.PlaceOfLast(gone);
    if (s >= count) break;
    if (!compared.Gone(gone)) continue;
    const PixelRect part = lastShapes[gone].bounds.Intersection(screen);
    if (part.IsEmpty()) continue;
    constexpr int kSizeMoved = 2;
    const auto moved = [&](const Change& change) {
      const glm::ivec2 grown = glm::abs((change.rect.max - change.rect.min) - (part.max - part.min));
      return change.rect.Overlaps(part) && grown.x <= kSizeMoved && grown.y <= kSizeMoved && !change.moved;
    };
    // The first of those that came, in their order, that it moved to: one of about its size that overlaps it has its
    // top left corner less than that size, and the leeway, before the part's.
    const glm::ivec2 from = glm::max((part.min - (part.max - part.min) - kSizeMoved) / kStillCell, glm::ivec2(0));
    const glm::ivec2 to = glm::min((part.max - 1) / kStillCell + 1, coarse);
    std::size_t partner = came;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const std::size_t cell = static_cast<std::size_t>(y) * coarse.x + x;
        for (std::size_t n = cameStarts[cell]; n < cameStarts[cell + 1] && cameByCell[n] < partner; ++n) {
          if (moved(changes[cameByCell[n]])) partner = cameByCell[n];
        }
      }
    }
    if (partner == came) {
      changes.push_back({s, part});
    } else {
      Change& change = changes[partner];
      change = {std::min(change.place, s), Around(change.rect, part), true};
    }
  }
  // A place past a change redraws the change's pixels, and the part there of each shape before the place. So each
  // shape over a change adds its part from the later of the two places on.
  redrawnFrom.assign(count, 0);
  PixelRect around;
  for (const Change& change : changes) around = Around(around, change.rect);
  FindNear(shapes, around, size);
  const int across = (size.x + kStillCell - 1) / kStillCell;
  for (const Change& change : changes) {
    redrawnFrom[change.place] += change.rect.Area();
    // Of the shapes in the coarse cells of the change, each is taken in the first cell where the two meet.
    const glm::ivec2 from = change.rect.min / kStillCell;
    const glm::ivec2 to = (change.rect.max + kStillCell - 1) / kStillCell;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const std::size_t cell = static_cast<std::size_t>(y) * across + x;
        for (std::size_t n = nearStarts[cell]; n < nearStarts[cell + 1]; ++n) {
          const std::size_t s = near[n];
          const PixelRect& bounds = shapes[s].bounds;
          if (!bounds.Overlaps(change.rect) || glm::max(bounds.min, change.rect.min) / kStillCell != glm::ivec2(x, y))
            continue;
          redrawnFrom[std::max(s, change.place)] += bounds.Intersection(change.rect).Area();
        }
      }
    }
  }
  long long redrawn = 0;
  for (std::size_t s = 0; s <= count; ++s) {
    savings[s] -= redrawn;
    if (s < count) redrawn += redrawnFrom[s];
  }
}

void StillPricing::FindCame(std::size_t came, Vector2Int size) {
  // Counted for each coarse cell first, then laid out, each cell's after the last's, in their order.
  const glm::ivec2 coarse = (size + kStillCell - 1) / kStillCell;
  cameStarts.assign(static_cast<std::size_t>(coarse.x) * coarse.y + 1, 0);
  const auto cellOf = [&](const Change& change) {
    const glm::ivec2 at = change.rect.min / kStillCell;
    return static_cast<std::size_t>(at.y) * coarse.x + at.x;
  };
  for (std::size_t c = 0; c < came; ++c) ++cameStarts[cellOf(changes[c]) + 1];
  for (std::size_t cell = 1; cell < cameStarts.size(); ++cell) cameStarts[cell] += cameStarts[cell - 1];
  cameByCell.resize(came);
  filled.assign(cameStarts.begin(), cameStarts.end() - 1);
  for (std::size_t c = 0; c < came; ++c) cameByCell[filled[cellOf(changes[c])]++] = static_cast<std::uint32_t>(c);
}

void StillPricing::FindNear(std::span<const ComparedShape> shapes, const PixelRect& around, Vector2Int size) {
  // Counted for each coarse cell first, then laid out, each cell's after the last's.
  const glm::ivec2 coarse = (size + kStillCell - 1) / kStillCell;
  nearStarts.assign(static_cast<std::size_t>(coarse.x) * coarse.y + 1, 0);
  const PixelRect reach = around.Intersection({{}, size});
  const auto visit = [&](auto step) {
    for (std::size_t s = 0; s < shapes.size(); ++s) {
      const PixelRect part = shapes[s].bounds.Intersection(reach);
      if (part.IsEmpty()) continue;
      const glm::ivec2 from = part.min / kStillCell;
      const glm::ivec2 to = (part.max + kStillCell - 1) / kStillCell;
      for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) step(static_cast<std::size_t>(y) * coarse.x + x, s);
      }
    }
  };
  visit([&](std::size_t cell, std::size_t) { ++nearStarts[cell + 1]; });
  for (std::size_t cell = 1; cell < nearStarts.size(); ++cell) nearStarts[cell] += nearStarts[cell - 1];
  near.resize(nearStarts.back());
  filled.assign(nearStarts.begin(), nearStarts.end() - 1);
  visit([&](std::size_t cell, std::size_t s) { near[filled[cell]++] = static_cast<std::uint32_t>(s); });
}

void StillPricing::AddBroadSavings(const ShapeComparison& compared, const DrawnShapes& drawn,
                                   std::span<const PixelRect> rects, Vector2Int size, const DrawCosts& costs) {
  // Copying in the shapes before a place saves drawing them in the rectangles, for the copy, which costs nearly as much
  // as drawing over its pixels. Where one of them changed, all of them there are drawn again on their own picture
  // first.
  const std::span<const ComparedShape> shapes = drawn.shapes;
  const std::span<const ComparedShape> lastShapes = compared.LastShapes();
  const std::size_t count = shapes.size();
  const PixelRect screen{{}, size};
  long long saved = 0;
  PixelRect copied;
  for (std::size_t s = 0; s <= count; ++s) {
    long long copies = 0;
    for (const PixelRect& rect : rects) copies += rect.Intersection(copied).Area();
    savings[s] += saved - copies * costs.copyTenths / 10;
    if (s == count) break;
    for (std::size_t r = 0; r < rects.size(); ++r) {
      if (drawn.occlusion->ShowsIn(s, r)) saved += shapes[s].bounds.Intersection(rects[r]).Area();
    }
    copied = Around(copied, shapes[s].bounds.Intersection(screen));
  }

  // In coarse cells, each of which is drawn again with all the shapes before the place that cover it.
  const glm::ivec2 coarse = (size + kStillCell - 1) / kStillCell;
  stillCover.assign(static_cast<std::size_t>(coarse.x) * coarse.y, 0);
  stillChanged.assign(stillCover.size(), 0);
  const auto cellsOf = [&](const PixelRect& bounds, auto visit) {
    const PixelRect part = bounds.Intersection(screen);
    if (part.IsEmpty()) return;
    const glm::ivec2 from = part.min / kStillCell;
    const glm::ivec2 to = (part.max + kStillCell - 1) / kStillCell;
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) visit(static_cast<std::size_t>(y) * coarse.x + x);
    }
  };
  long long redrawn = 0;
  const auto change = [&](const PixelRect& bounds) {
    cellsOf(bounds, [&](std::size_t cell) {
      if (std::exchange(stillChanged[cell], 1) == 0) redrawn += stillCover[cell];
    });
  };
  // A shape that has gone was drawn at the place in this frame's order that goes with its own in the last's.
  std::size_t gone = 0;
  for (std::size_t s = 0; s <= count; ++s) {
    savings[s] -= redrawn * kStillCell * kStillCell;
    if (s == count) break;
    for (; gone < lastShapes.size() && compared.PlaceOfLast(gone) <= s; ++gone) {
      if (compared.Gone(gone)) change(lastShapes[gone].bounds);
    }
    cellsOf(shapes[s].bounds, [&](std::size_t cell) {
      ++stillCover[cell];
      redrawn += stillChanged[cell];
    });
    if (!compared.Unchanged(s)) change(shapes[s].bounds);
  }
}

long long StillPricing::AreaBetween(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t from,
                                    std::size_t to) {
  const PixelRect screen{{}, size};
  long long area = 0;
  for (std::size_t s = from; s < std::min(to, shapes.size()); ++s) area += shapes[s].bounds.Intersection(screen).Area();
  return area;
}

std::size_t StillPricing::Toward(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t from,
                                 std::size_t to, long long most) {
  const PixelRect screen{{}, size};
  to = std::min(to, shapes.size());
  if (from >= to) return to;
  long long cost = shapes[from].bounds.Intersection(screen).Area();
  std::size_t end = from + 1;
  for (; end < to; ++end) {
    cost += shapes[end].bounds.Intersection(screen).Area();
    if (cost > most) break;
  }
  return end;
}

}  // namespace tavrin
