#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tavrin {
namespace {

/// Beyond this share of the picture, drawing all of it costs little more than drawing the parts.
constexpr double kWholeShare = 0.85;
/// Two rectangles whose joint rectangle covers at most this many pixels more than they do become one.
constexpr int kCheapMerge = 32 * 32;
/// More groups than this are scattered all over, and are drawn as one.
constexpr int kMostGroups = 48;
/// A cut that leaves out less than this share of the picture is not worth its draw calls.
constexpr double kWorthwhileCut = 0.005;
constexpr int kMostCuts = 8;

/// The rectangle around both, where an empty one adds nothing.
PixelRect Around(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return a.Union(b);
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word * 0x9E3779B97F4A7C15ull;
  return std::rotl(hash, 29) * 0xBF58476D1CE4E5B9ull;
}

std::uint64_t Finish(std::uint64_t hash) {
  hash ^= hash >> 31;
  hash *= 0x94D049BB133111EBull;
  return hash ^ (hash >> 29);
}

/// What merging the two adds to the pixels drawn.
long long MergeCost(const PixelRect& a, const PixelRect& b) {
  return static_cast<long long>(a.Union(b).Area()) - a.Area() - b.Area() + a.Intersection(b).Area();
}

}  // namespace

void Damage::Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions, Vector2Int newSize,
                     bool kept, int drawCalls) {
  batchCount = batches.size();
  Describe(batches, versions);
  const bool sameSize = std::exchange(size, newSize) == newSize;
  whole = !kept || !sameSize;
  rects.clear();
  if (!whole) {
    Match();
    whole = !Gather();
  }
  if (!whole) {
    while (std::ssize(rects) > kMostRects) MergeCheapest();
    MergeOverlapping();
    MeasureSpans(batches);
    // Cuts that leave out the most come first, as long as the draw calls allow them.
    for (int cuts = 0; cuts < kMostCuts && DrawCalls() <= drawCalls; ++cuts) {
      const std::size_t count = rects.size();
      const std::optional<std::pair<std::size_t, PixelRect>> cut = SplitEmptiest();
      if (!cut) break;
      MeasureSpans(batches);
      if (DrawCalls() > drawCalls) {
        rects[cut->first] = cut->second;
        rects.resize(count);
        MeasureSpans(batches);
        break;
      }
    }
    while (rects.size() > 1 && DrawCalls() > drawCalls) {
      MergeCheapest();
      MergeOverlapping();
      MeasureSpans(batches);
    }
    whole = Share() > kWholeShare;
  }
  if (whole) rects.clear();
  std::swap(shapes, lastShapes);
  std::swap(sorted, lastSorted);
}

double Damage::Share() const {
  if (whole) return 1;
  long long area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
}

void Damage::Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions) {
  shapes.clear();
  for (std::size_t b = 0; b < batches.size(); ++b) {
    const Batch& batch = batches[b];
    const std::uint64_t seed = Mix(
        Mix(0, static_cast<std::uint64_t>(batch.texture.kind) << 32 | static_cast<std::uint32_t>(batch.texture.index)),
        versions[b]);
    for (std::size_t s = 0; s < batch.shapes.size(); ++s) {
      const int end =
          s + 1 < batch.shapes.size() ? batch.shapes[s + 1].vertex : static_cast<int>(batch.vertices.size());
      std::uint64_t hash = seed;
      glm::vec2 low(batch.vertices[batch.shapes[s].vertex].position);
      glm::vec2 high = low;
      for (int v = batch.shapes[s].vertex; v < end; ++v) {
        const PixelVertex& vertex = batch.vertices[v];
        std::array<std::uint64_t, 3> words{};
        static_assert(sizeof(PixelVertex) <= sizeof(words));
        std::memcpy(words.data(), &vertex, sizeof(PixelVertex));
        for (const std::uint64_t word : words) hash = Mix(hash, word);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
      }
      // A pixel is drawn when a point of it, its centre, is inside. However the corners are rounded, they stay within
      // the whole pixels around them, so no pixel beyond those can be drawn.
      shapes.push_back({Finish(hash),
                        {glm::ivec2(glm::floor(low)), glm::ivec2(glm::ceil(high))},
                        static_cast<std::uint32_t>(b),
                        static_cast<std::uint32_t>(s)});
    }
  }
  sorted.resize(shapes.size());
  for (std::uint32_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
  std::ranges::sort(sorted, [&](std::uint32_t a, std::uint32_t b) {
    return shapes[a].hash != shapes[b].hash ? shapes[a].hash < shapes[b].hash : a < b;
  });
}

void Damage::Match() {
  // The k-th of the shapes with a hash goes with the last frame's k-th with that hash.
  partners.assign(shapes.size(), -1);
  lastMatched.assign(lastShapes.size(), 0);
  for (std::size_t i = 0, j = 0; i < sorted.size() && j < lastSorted.size();) {
    const Shape& shape = shapes[sorted[i]];
    const Shape& last = lastShapes[lastSorted[j]];
    if (shape.hash < last.hash) {
      ++i;
    } else if (last.hash < shape.hash) {
      ++j;
    } else {
      if (shape.bounds == last.bounds) partners[sorted[i]] = static_cast<std::int32_t>(lastSorted[j]);
      ++i;
      ++j;
    }
  }

  // Of the pairs, the most that keep their order: the longest run of partners that rises. The rest are drawn again.
  tails.clear();
  links.assign(shapes.size(), -1);
  for (std::int32_t i = 0; i < std::ssize(shapes); ++i) {
    if (partners[i] < 0) continue;
    const auto place = std::ranges::lower_bound(tails, partners[i], {}, [&](std::int32_t t) { return partners[t]; });
    if (place != tails.begin()) links[i] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(i);
    } else {
      *place = i;
    }
  }
  std::int32_t kept = tails.empty() ? -1 : tails.back();
  for (std::int32_t i = std::ssize(shapes) - 1; i >= 0; --i) {
    if (i == kept) {
      lastMatched[partners[i]] = 1;
      kept = links[i];
    } else {
      partners[i] = -1;
    }
  }
}

void Damage::Mark(const PixelRect& bounds) {
  const glm::ivec2 from = glm::clamp(bounds.min / cellSize, glm::ivec2(0), cells - 1);
  const glm::ivec2 to = glm::clamp((bounds.max - 1) / cellSize, glm::ivec2(0), cells - 1);
  if (bounds.max.x <= 0 || bounds.max.y <= 0 || bounds.min.x >= size.x || bounds.min.y >= size.y) return;
  for (int y = from.y; y <= to.y; ++y) std::fill_n(marks.begin() + y * cells.x + from.x, to.x - from.x + 1, 1);
}

bool Damage::Gather() {
  cellSize = std::max(8, (std::max(size.x, size.y) + 127) / 128);
  cells = (size + cellSize - 1) / cellSize;
  marks.assign(static_cast<std::size_t>(cells.x) * cells.y, 0);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (partners[i] < 0) Mark(shapes[i].bounds);
  }
  for (std::size_t i = 0; i < lastShapes.size(); ++i) {
    if (!lastMatched[i]) Mark(lastShapes[i].bounds);
  }

  // Each group of cells that touch, sides or corners, gives the rectangle around it.
  const PixelRect screen{{}, size};
  for (int start = 0; start < std::ssize(marks); ++start) {
    if (marks[start] != 1) continue;
    if (std::ssize(rects) == kMostGroups) return false;
    glm::ivec2 low(start % cells.x, start / cells.x);
    glm::ivec2 high = low;
    stack.assign(1, start);
    marks[start] = 2;
    while (!stack.empty()) {
      const glm::ivec2 cell(stack.back() % cells.x, stack.back() / cells.x);
      stack.pop_back();
      low = glm::min(low, cell);
      high = glm::max(high, cell);
      for (int y = std::max(cell.y - 1, 0); y <= std::min(cell.y + 1, cells.y - 1); ++y) {
        for (int x = std::max(cell.x - 1, 0); x <= std::min(cell.x + 1, cells.x - 1); ++x) {
          if (std::uint8_t& mark = marks[y * cells.x + x]; mark == 1) {
            mark = 2;
            stack.push_back(y * cells.x + x);
          }
        }
      }
    }
    rects.push_back(PixelRect{low * cellSize, (high + 1) * cellSize}.Intersection(screen));
  }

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
  return true;
}

void Damage::MergeOverlapping() {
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

void Damage::MergeCheapest() {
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

std::pair<std::array<PixelRect, 2>, int> Damage::BestSplit(const PixelRect& rect) {
  const glm::ivec2 from = rect.min / cellSize;
  const glm::ivec2 to = glm::min((rect.max + cellSize - 1) / cellSize, cells);
  std::pair<std::array<PixelRect, 2>, int> best{{rect, {}}, 0};
  for (int axis = 0; axis < 2; ++axis) {
    // Lines across the axis: columns for a cut between columns, rows for one between rows.
    const int lines = to[axis] - from[axis];
    lineBounds.assign(lines, {});
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        if (marks[y * cells.x + x] == 0) continue;
        PixelRect& bounds = lineBounds[(axis == 0 ? x : y) - from[axis]];
        bounds = Around(bounds, {{x, y}, {x + 1, y + 1}});
      }
    }
    before.assign(lines, {});
    after.assign(lines, {});
    for (int i = 0; i < lines; ++i) before[i] = Around(i > 0 ? before[i - 1] : PixelRect{}, lineBounds[i]);
    for (int i = lines - 1; i >= 0; --i) after[i] = Around(i + 1 < lines ? after[i + 1] : PixelRect{}, lineBounds[i]);
    const int whole = before.empty() ? 0 : before.back().Area();
    for (int i = 0; i + 1 < lines; ++i) {
      if (const int saving = whole - before[i].Area() - after[i + 1].Area(); saving > best.second) {
        best = {{before[i], after[i + 1]}, saving};
      }
    }
  }
  return best;
}

std::optional<std::pair<std::size_t, PixelRect>> Damage::SplitEmptiest() {
  const PixelRect screen{{}, size};
  std::size_t chosen = 0;
  std::pair<std::array<PixelRect, 2>, int> best{{}, 0};
  for (std::size_t r = 0; r < rects.size(); ++r) {
    if (auto split = BestSplit(rects[r]); split.second > best.second) {
      best = split;
      chosen = r;
    }
  }
  if (best.second * cellSize * cellSize < kWorthwhileCut * size.x * size.y) return std::nullopt;
  const PixelRect uncut = rects[chosen];
  rects[chosen] = PixelRect{best.first[0].min * cellSize, best.first[0].max * cellSize}.Intersection(screen);
  rects.push_back(PixelRect{best.first[1].min * cellSize, best.first[1].max * cellSize}.Intersection(screen));
  return std::pair(chosen, uncut);
}

void Damage::MeasureSpans(std::span<const Batch> batches) {
  spans.assign(rects.size() * batchCount, {});
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (const Shape& shape : shapes) {
      if (!shape.bounds.Overlaps(rects[r])) continue;
      const Batch& batch = batches[shape.batch];
      const int end = shape.place + 1 < batch.shapes.size() ? batch.shapes[shape.place + 1].index
                                                            : static_cast<int>(batch.indices.size());
      // From the first shape of the batch that shows there to the last; those between are cut off by the clip.
      Span& span = spans[r * batchCount + shape.batch];
      if (span.count == 0) span.first = batch.shapes[shape.place].index;
      span.count = end - span.first;
    }
  }
}

int Damage::DrawCalls() const {
  int count = rects.empty() ? 0 : 1;
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (std::size_t b = 0; b < batchCount; ++b) count += InRect(r, b).count > 0 ? 1 : 0;
  }
  return count;
}

}  // namespace tavrin
