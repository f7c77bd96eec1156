#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tavrin {
namespace {

/// Two rectangles whose joint rectangle covers at most this many pixels more than they do become one.
constexpr int kCheapMerge = 32 * 32;
/// More groups than this are scattered all over, and are drawn as one.
constexpr int kMostGroups = 48;
/// A cut that leaves out less drawing than this share of the picture's pixels is not worth its draw calls.
constexpr double kWorthwhileCut = 0.005;
constexpr int kMostCuts = 8;
/// The side of the cells in which drawing on the still picture is reckoned.
constexpr int kStillCell = 32;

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

/// Visits the pieces of `rect` around `hole`, which lies inside it: the bands above and below it, and those beside it;
/// all of `rect` if `hole` is empty.
template <typename Visit>
void AroundHole(const PixelRect& rect, const PixelRect& hole, Visit visit) {
  if (hole.IsEmpty()) {
    visit(rect);
    return;
  }
  for (const PixelRect& piece :
       {PixelRect{rect.min, {rect.max.x, hole.min.y}}, PixelRect{{rect.min.x, hole.max.y}, rect.max},
        PixelRect{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
        PixelRect{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}}) {
    if (!piece.IsEmpty()) visit(piece);
  }
}

/// What merging the two adds to the pixels drawn.
long long MergeCost(const PixelRect& a, const PixelRect& b) {
  return static_cast<long long>(a.Union(b).Area()) - a.Area() - b.Area() + a.Intersection(b).Area();
}

}  // namespace

void Damage::Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions,
                     std::span<const Cover> covers, Vector2Int newSize, bool kept, int drawCalls, DamageLayers layers) {
  batchCount = batches.size();
  drawnFrom = layers.drawnFrom;
  split = {drawnFrom, 0, 0};
  Describe(batches, versions, layers.end);
  copiedBounds = {};
  for (std::size_t i = 0; i < std::min(drawnFrom, shapes.size()); ++i)
    copiedBounds = Around(copiedBounds, shapes[i].bounds);
  const bool sameSize = std::exchange(size, newSize) == newSize;
  whole = !kept || !sameSize;
  rects.clear();
  if (!whole) {
    Match();
    whole = !Gather(batches, covers);
  }
  if (!whole) {
    while (std::ssize(rects) > kMostRects) MergeCheapest();
    MergeOverlapping();
    FindSolids(batches, covers);
    hidden.assign(marks.size(), 0);
    MeasureSpans();
    // Cuts that leave out the most drawing come first, as long as the draw calls allow them.
    cutsFound.assign(rects.size(), 0);
    for (int cut = 0; cut < kMostCuts; ++cut) {
      const int callsLeft = drawCalls - DrawCalls();
      Cut best;
      for (std::size_t r = 0; r < rects.size(); ++r) {
        KeepCut(r, callsLeft);
        if (cuts[r].saving > best.saving) best = cuts[r];
      }
      if (best.saving < kWorthwhileCut * size.x * size.y) break;
      ClearHidden(rects[best.rect]);
      rects[best.rect] = best.pieces[0];
      rects.push_back(best.pieces[1]);
      cutsFound[best.rect] = 0;
      cutsFound.push_back(0);
      MeasureSpans(1u << best.rect | 1u << (rects.size() - 1));
    }
    while (rects.size() > 1 && DrawCalls() > drawCalls) {
      MergeCheapest();
      MergeOverlapping();
      hidden.assign(marks.size(), 0);
      MeasureSpans();
    }
    ChooseSplit();
    GatherIndices(batches);
  }
  if (whole) {
    DrawAll(batches, covers);
    // Where the frame could be compared with the last, what changed is known.
    if (kept && sameSize) ChooseSplit();
  }
  SplitCopies();
  std::swap(shapes, lastShapes);
  std::swap(sorted, lastSorted);
}

long long Damage::AreaBetween(std::size_t from, std::size_t to) const {
  const PixelRect screen{{}, size};
  long long area = 0;
  for (std::size_t s = from; s < std::min(to, lastShapes.size()); ++s)
    area += lastShapes[s].bounds.Intersection(screen).Area();
  return area;
}

void Damage::Adopt(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end) {
  Describe(batches, versions, end);
  std::swap(shapes, lastShapes);
  std::swap(sorted, lastSorted);
}

double Damage::Share() const {
  if (whole) return 1;
  long long area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
}

void Damage::Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end) {
  shapes.clear();
  for (std::size_t b = 0; b < batches.size() && shapes.size() < end; ++b) {
    const Batch& batch = batches[b];
    const std::uint64_t seed = Mix(
        Mix(0, static_cast<std::uint64_t>(batch.texture.kind) << 32 | static_cast<std::uint32_t>(batch.texture.index)),
        versions[b]);
    for (std::size_t s = 0; s < batch.shapes.size() && shapes.size() < end; ++s) {
      const int last =
          s + 1 < batch.shapes.size() ? batch.shapes[s + 1].vertex : static_cast<int>(batch.vertices.size());
      std::uint64_t hash = seed;
      glm::vec2 low(batch.vertices[batch.shapes[s].vertex].position);
      glm::vec2 high = low;
      for (int v = batch.shapes[s].vertex; v < last; ++v) {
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

void Damage::Mark(const PixelRect& bounds, std::int32_t place, std::int32_t lastPlace) {
  const glm::ivec2 from = glm::clamp(bounds.min / cellSize, glm::ivec2(0), cells - 1);
  const glm::ivec2 to = glm::clamp((bounds.max - 1) / cellSize, glm::ivec2(0), cells - 1);
  if (bounds.max.x <= 0 || bounds.max.y <= 0 || bounds.min.x >= size.x || bounds.min.y >= size.y) return;
  const auto covering = [&](const StillCover& cover) {
    return (place >= 0 && cover.place > place) || (lastPlace >= 0 && cover.lastPlace > lastPlace);
  };
  const bool anyCover = std::ranges::any_of(stillCovers, [&](const StillCover& cover) {
    return covering(cover) && cover.from.x <= to.x && from.x < cover.to.x && cover.from.y <= to.y &&
           from.y < cover.to.y;
  });
  if (anyCover && coverPlaces.empty()) FindCoverPlaces();
  for (int y = from.y; y <= to.y; ++y) {
    if (!anyCover) {
      std::fill_n(marks.begin() + y * cells.x + from.x, to.x - from.x + 1, 1);
      continue;
    }
    for (int x = from.x; x <= to.x; ++x) {
      const std::size_t cell = static_cast<std::size_t>(y) * cells.x + x;
      const bool hidden =
          (place >= 0 && coverPlaces[cell] > place) || (lastPlace >= 0 && coverLastPlaces[cell] > lastPlace);
      if (!hidden) marks[cell] = 1;
    }
  }
}

void Damage::FindStillCovers(std::span<const Batch> batches, std::span<const Cover> covers) {
  // Only a large one hides enough to be worth the asking.
  constexpr int kLeastCover = 64 * 64;
  stillCovers.clear();
  solids.clear();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const Shape& shape = shapes[i];
    if (partners[i] < 0 || shape.bounds.Area() < kLeastCover || shape.batch >= covers.size()) continue;
    AddSolids(batches[shape.batch], shape.place, covers[shape.batch]);
    for (const PixelRect& solid : solids) {
      // The cells inside it; those at the picture's far edges end there.
      const glm::ivec2 from = (solid.min + cellSize - 1) / cellSize;
      glm::ivec2 to = solid.max / cellSize;
      for (int axis = 0; axis < 2; ++axis) {
        if (solid.max[axis] >= size[axis]) to[axis] = cells[axis];
      }
      if (solid.Area() >= kLeastCover && from.x < to.x && from.y < to.y)
        stillCovers.push_back({from, to, static_cast<std::int32_t>(i), partners[i]});
    }
    solids.clear();
  }
  coverPlaces.clear();
}

void Damage::FindCoverPlaces() {
  // A cell is hidden from a shape by a cover drawn after it, so only the latest place of those over each cell counts.
  coverPlaces.assign(marks.size(), -1);
  coverLastPlaces.assign(marks.size(), -1);
  for (const StillCover& cover : stillCovers) {
    // A solid part may reach beyond the picture.
    const glm::ivec2 from = glm::max(cover.from, glm::ivec2(0));
    const glm::ivec2 to = glm::min(cover.to, cells);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        const std::size_t cell = static_cast<std::size_t>(y) * cells.x + x;
        coverPlaces[cell] = std::max(coverPlaces[cell], cover.place);
        coverLastPlaces[cell] = std::max(coverLastPlaces[cell], cover.lastPlace);
      }
    }
  }
}

void Damage::DrawAll(std::span<const Batch> batches, std::span<const Cover> covers) {
  whole = true;
  SetCells();
  rects.assign(1, PixelRect{{}, size});
  FindSolids(batches, covers);
  hidden.assign(marks.size(), 0);
  MeasureSpans();
  GatherIndices(batches);
}

void Damage::SetCells() {
  cellSize = std::max(8, (std::max(size.x, size.y) + 127) / 128);
  cells = (size + cellSize - 1) / cellSize;
  marks.assign(static_cast<std::size_t>(cells.x) * cells.y, 0);
}

bool Damage::Gather(std::span<const Batch> batches, std::span<const Cover> covers) {
  SetCells();
  // A shape that changed under a solid one that stands still, drawn after it in both frames, changes no pixel there.
  FindStillCovers(batches, covers);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (partners[i] < 0) Mark(shapes[i].bounds, static_cast<std::int32_t>(i), -1);
  }
  for (std::size_t i = 0; i < lastShapes.size(); ++i) {
    if (!lastMatched[i]) Mark(lastShapes[i].bounds, -1, static_cast<std::int32_t>(i));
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

void Damage::KeepCut(std::size_t r, int callsLeft) {
  // What shows in the others does not change with a cut, as they do not overlap.
  cuts.resize(rects.size());
  if (cutsFound[r] && cuts[r].addedCalls <= callsLeft) return;
  cuts[r] = BestCut(r, callsLeft);
  cutsFound[r] = 1;
}

Damage::Cut Damage::BestCut(std::size_t r, int callsLeft) {
  const PixelRect screen{{}, size};
  const PixelRect rect = rects[r];
  const glm::ivec2 from = rect.min / cellSize;
  const glm::ivec2 to = glm::min((rect.max + cellSize - 1) / cellSize, cells);
  const glm::ivec2 span = to - from;
  // For each cell, the clear and the shapes drawn there, summed over the cells above and to the left of it: what a
  // cut leaves out is then found at once, near enough to choose by.
  const int stride = span.x + 1;
  layers.assign(static_cast<std::size_t>(stride) * (span.y + 1), 0);
  const auto at = [&](int x, int y) -> std::int32_t& { return layers[static_cast<std::size_t>(y) * stride + x]; };
  shownHere.clear();
  int callsHere = 0;
  for (std::uint32_t i = 0; i < shapes.size(); ++i) {
    if (!Drawn(i, r)) continue;
    if (shownHere.empty() || shapes[shownHere.back()].batch != shapes[i].batch) ++callsHere;
    shownHere.push_back(i);
    const PixelRect part = shapes[i].bounds.Intersection(rect);
    const glm::ivec2 low = part.min / cellSize - from;
    const glm::ivec2 high = (part.max + cellSize - 1) / cellSize - from;
    ++at(low.x, low.y);
    --at(high.x, low.y);
    --at(low.x, high.y);
    ++at(high.x, high.y);
  }
  for (int y = 0; y < span.y; ++y) {
    for (int x = 0; x < span.x; ++x) {
      at(x, y) += (x > 0 ? at(x - 1, y) : 0) + (y > 0 ? at(x, y - 1) : 0) - (x > 0 && y > 0 ? at(x - 1, y - 1) : 0);
    }
  }
  // From counts in each cell to sums up to it, shifted by one so that the first row and column are nought.
  for (int y = span.y - 1; y >= 0; --y) {
    for (int x = span.x - 1; x >= 0; --x) at(x + 1, y + 1) = at(x, y) + 1;
  }
  for (int x = 0; x <= span.x; ++x) at(x, 0) = 0;
  for (int y = 0; y <= span.y; ++y) at(0, y) = 0;
  for (int y = 1; y <= span.y; ++y) {
    for (int x = 1; x <= span.x; ++x) at(x, y) += at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
  }
  const auto sum = [&](const PixelRect& cellRect) {
    const glm::ivec2 low = cellRect.min - from;
    const glm::ivec2 high = cellRect.max - from;
    return static_cast<long long>(at(high.x, high.y)) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y);
  };

  candidates.clear();
  for (int axis = 0; axis < 2; ++axis) {
    // Lines across the axis: columns for a cut between columns, rows for one between rows.
    const int lines = span[axis];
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
    const long long whole = sum({from, to});
    HiddenAlong(r, axis, from, to);
    for (int i = 0; i + 1 < lines; ++i) {
      if (before[i].IsEmpty() || after[i + 1].IsEmpty()) continue;
      // Each piece clears its own cells, and draws the shapes that show in it all over their part of it.
      const long long shown = ahead[i] + behind[i + 1] + before[i].Area() + after[i + 1].Area();
      const long long saving = (whole - std::min(sum(before[i]) + sum(after[i + 1]), shown)) * cellSize * cellSize;
      if (saving <= 0) continue;
      candidates.push_back({r,
                            {PixelRect{before[i].min * cellSize, before[i].max * cellSize}.Intersection(screen),
                             PixelRect{after[i + 1].min * cellSize, after[i + 1].max * cellSize}.Intersection(screen)},
                            saving});
    }
  }
  std::ranges::sort(candidates, std::greater{}, &Cut::saving);
  // The one that leaves out the most, of those that the draw calls allow.
  for (Cut& candidate : candidates) {
    int calls = 0;
    for (const PixelRect& piece : candidate.pieces) {
      std::int64_t lastBatch = -1;
      for (const std::uint32_t s : shownHere) {
        if (shapes[s].bounds.Overlaps(piece) && std::exchange(lastBatch, shapes[s].batch) != shapes[s].batch) ++calls;
      }
    }
    candidate.addedCalls = calls - callsHere;
    if (candidate.addedCalls <= callsLeft) return candidate;
  }
  return {r, {rect, {}}, 0, 0};
}

void Damage::HiddenAlong(std::size_t r, int axis, glm::ivec2 from, glm::ivec2 to) {
  // Cut between lines `k` and `k + 1` across the axis, a shape shows in the piece before the cut if it shows on a line
  // up to `k`, and then is drawn there from its first line to `k` or its last; in the piece after, likewise. So each
  // sum is a steady climb from a step, found at once for every cut from the steps and the slopes where they start.
  const int lines = to[axis] - from[axis];
  const int other = 1 - axis;
  steps.assign(lines + 2, 0);
  slopes.assign(lines + 2, 0);
  backSteps.assign(lines + 2, 0);
  backSlopes.assign(lines + 2, 0);
  for (const std::uint32_t s : shownHere) {
    const PixelRect part = shapes[s].bounds.Intersection(rects[r]);
    const int first = part.min[axis] / cellSize - from[axis];
    const int end = (part.max[axis] + cellSize - 1) / cellSize - from[axis];
    const long long width = (part.max[other] + cellSize - 1) / cellSize - part.min[other] / cellSize;
    const PixelRect& shows = seen[r * shapes.size() + s];
    const int firstShown = std::clamp(shows.min[axis] - from[axis], first, end - 1);
    const int lastShown = std::clamp(shows.max[axis] - from[axis], first + 1, end) - 1;
    steps[firstShown] += width * (firstShown + 1 - first);
    slopes[firstShown + 1] += width;
    slopes[end] -= width;
    // From the other end: in the piece from line `k` on, which it shows in up to `lastShown`.
    backSteps[lastShown] += width * (end - lastShown);
    if (lastShown - 1 >= 0) backSlopes[lastShown - 1] += width;
    if (first - 1 >= 0) backSlopes[first - 1] -= width;
  }
  ahead.assign(lines, 0);
  behind.assign(lines + 1, 0);
  long long value = 0;
  long long slope = 0;
  for (int k = 0; k < lines; ++k) {
    slope += slopes[k];
    value += steps[k] + slope;
    ahead[k] = value;
  }
  value = 0;
  slope = 0;
  for (int k = lines - 1; k >= 0; --k) {
    slope += backSlopes[k];
    value += backSteps[k] + slope;
    behind[k] = value;
  }
}

void Damage::FindSolids(std::span<const Batch> batches, std::span<const Cover> covers) {
  // Only what is drawn in the rectangles hides anything there, and cuts keep within them.
  solids.clear();
  for (Shape& shape : shapes) {
    shape.firstSolid = static_cast<std::uint32_t>(solids.size());
    if (shape.batch < covers.size() &&
        std::ranges::any_of(rects, [&](const PixelRect& rect) { return rect.Overlaps(shape.bounds); }))
      AddSolids(batches[shape.batch], shape.place, covers[shape.batch]);
    shape.solidCount = static_cast<std::uint32_t>(solids.size()) - shape.firstSolid;
  }
}

void Damage::AddSolids(const Batch& batch, std::size_t place, const Cover& cover) {
  if (!cover.plain && cover.pictures.empty()) return;
  // Only an upright quad of two triangles that meet on a diagonal, each corner of full alpha.
  const int first = batch.shapes[place].vertex;
  const int end =
      place + 1 < batch.shapes.size() ? batch.shapes[place + 1].vertex : static_cast<int>(batch.vertices.size());
  const int firstIndex = batch.shapes[place].index;
  const int endIndex =
      place + 1 < batch.shapes.size() ? batch.shapes[place + 1].index : static_cast<int>(batch.indices.size());
  if (end - first != 4 || endIndex - firstIndex != 6) return;
  const std::span<const PixelVertex> corners(batch.vertices.data() + first, 4);
  glm::vec2 low = corners[0].position;
  glm::vec2 high = low;
  for (const PixelVertex& corner : corners) {
    if (corner.color[3] != 255) return;
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  // A quad cut to a clip has corners that rounding has moved a little, each on its own: far less than the margin by
  // which a pixel counts as solid.
  constexpr float kNear = 1.0f / 1024;
  const auto near = [](float a, float b) { return std::abs(a - b) <= kNear; };
  if (!(high.x - low.x > 2 * kNear && high.y - low.y > 2 * kNear)) return;
  // Each corner of the rectangle once, and the texture coordinates along each side alike.
  std::array<int, 4> at{-1, -1, -1, -1};
  for (int c = 0; c < 4; ++c) {
    const glm::vec2 p = corners[c].position;
    if ((!near(p.x, low.x) && !near(p.x, high.x)) || (!near(p.y, low.y) && !near(p.y, high.y))) return;
    at[(near(p.x, high.x) ? 1 : 0) + (near(p.y, high.y) ? 2 : 0)] = c;
  }
  if (std::ranges::find(at, -1) != at.end()) return;
  const PixelVertex& topLeft = corners[at[0]];
  const PixelVertex& bottomRight = corners[at[3]];
  // The same nearness, in texture coordinates along each side.
  const glm::vec2 uvNear = kNear * glm::abs(bottomRight.uv - topLeft.uv) / (high - low);
  const auto nearUv = [&](glm::vec2 a, glm::vec2 b) {
    return std::abs(a.x - b.x) <= uvNear.x && std::abs(a.y - b.y) <= uvNear.y;
  };
  if (!nearUv(corners[at[1]].uv, {bottomRight.uv.x, topLeft.uv.y}) ||
      !nearUv(corners[at[2]].uv, {topLeft.uv.x, bottomRight.uv.y}))
    return;
  std::array<int, 2> missing{};
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      const int corner = batch.indices[firstIndex + t * 3 + k] - first;
      if (corner < 0 || corner > 3) return;
      seen |= 1 << corner;
    }
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return;
    missing[t] = std::countr_zero(static_cast<unsigned>(~seen & 15));
  }
  // Corners are opposite when their places in `at` differ in both bits.
  const auto placeOf = [&](int corner) { return static_cast<int>(std::ranges::find(at, corner) - at.begin()); };
  if ((placeOf(missing[0]) ^ placeOf(missing[1])) != 3) return;

  // A pixel is solid when its centre is inside, by a little more than any rounding on the way.
  const auto add = [&](const Rect& area) {
    constexpr float kRounding = 1.0f / 32;
    const PixelRect pixels{glm::ivec2(glm::ceil(area.min + kRounding - 0.5f)),
                           glm::ivec2(glm::floor(area.max - kRounding - 0.5f)) + 1};
    if (!pixels.IsEmpty()) solids.push_back(pixels);
  };
  if (cover.plain) {
    add({low, high});
    return;
  }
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

std::uint8_t Damage::BlocksOf(int cell, int from, int to, bool inside) const {
  // The cell's pixels, in eight blocks.
  const int origin = cell * cellSize;
  if (from <= origin && origin + cellSize <= to) return 0xFF;
  std::uint8_t blocks = 0;
  for (int b = 0; b < 8; ++b) {
    const int first = origin + b * cellSize / 8;
    const int end = origin + (b + 1) * cellSize / 8;
    if (inside ? from <= first && end <= to : from < end && first < to) blocks |= static_cast<std::uint8_t>(1 << b);
  }
  return blocks;
}

void Damage::ClearHidden(const PixelRect& rect) {
  const glm::ivec2 from = rect.min / cellSize;
  const glm::ivec2 to = glm::min((rect.max + cellSize - 1) / cellSize, cells);
  for (int y = from.y; y < to.y; ++y)
    std::fill(hidden.begin() + y * cells.x + from.x, hidden.begin() + y * cells.x + to.x, 0);
}

void Damage::MeasureSpans(std::uint32_t which) {
  // Of each set of rows of a cell, all of their blocks.
  static constexpr std::array<std::uint64_t, 256> kRows = [] {
    std::array<std::uint64_t, 256> rows{};
    for (int set = 0; set < 256; ++set) {
      for (int row = 0; row < 8; ++row) rows[set] |= set >> row & 1 ? std::uint64_t{0xFF} << (8 * row) : 0;
    }
    return rows;
  }();
  const auto blocks = [&](std::uint8_t columns, std::uint8_t rows) {
    return columns * std::uint64_t{0x0101010101010101} & kRows[rows];
  };
  // For the first and last cells along each axis, which of their blocks; all of them in between.
  const auto edges = [&](const PixelRect& rect, bool inside) {
    const glm::ivec2 from = rect.min / cellSize;
    const glm::ivec2 to = (rect.max + cellSize - 1) / cellSize;
    std::array<std::array<std::uint8_t, 2>, 2> ends{};
    for (int axis = 0; axis < 2; ++axis) {
      ends[axis] = {BlocksOf(from[axis], rect.min[axis], rect.max[axis], inside),
                    BlocksOf(to[axis] - 1, rect.min[axis], rect.max[axis], inside)};
    }
    return std::tuple(from, to, ends);
  };
  const auto along = [](int at, glm::ivec2 from, glm::ivec2 to, const auto& ends, int axis) -> std::uint8_t {
    return at == from[axis] ? ends[axis][0] : at == to[axis] - 1 ? ends[axis][1] : 0xFF;
  };

  showsIn.resize(shapes.size());
  seen.resize(rects.size() * shapes.size());
  for (std::size_t i = shapes.size(); i-- > 0;) {
    const Shape& shape = shapes[i];
    showsIn[i] &= ~which;
    for (std::size_t r = 0; r < rects.size(); ++r) {
      if ((which >> r & 1) == 0) continue;
      const PixelRect part = shape.bounds.Intersection(rects[r]);
      if (part.IsEmpty()) continue;
      const auto [from, to, ends] = edges(part, false);
      // The rectangle around the cells where it shows. Most shapes show in the first cells looked at from each side,
      // so each line is looked along only from its ends, and only as far as can still widen the rectangle.
      const auto shows = [&](int x, int y, std::uint8_t rows) {
        return (blocks(along(x, from, to, ends, 0), rows) & ~hidden[y * cells.x + x]) != 0;
      };
      const auto lineShows = [&](int y) {
        const std::uint8_t rows = along(y, from, to, ends, 1);
        for (int x = from.x; x < to.x; ++x) {
          if (shows(x, y, rows)) return true;
        }
        return false;
      };
      glm::ivec2 low = to;
      glm::ivec2 high = from;
      int top = from.y;
      while (top < to.y && !lineShows(top)) ++top;
      if (top < to.y) {
        int bottom = to.y - 1;
        while (bottom > top && !lineShows(bottom)) --bottom;
        low.y = top;
        high.y = bottom + 1;
        for (int y = top; y <= bottom; ++y) {
          const std::uint8_t rows = along(y, from, to, ends, 1);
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
      }
      seen[r * shapes.size() + i] = low.x < high.x ? PixelRect{low, high} : PixelRect{};
      if (low.x < high.x) showsIn[i] |= 1u << r;
    }
    // Only what is in the rectangles is ever asked about.
    for (std::uint32_t k = shape.firstSolid; k < shape.firstSolid + shape.solidCount; ++k) {
      for (std::size_t r = 0; r < rects.size(); ++r) {
        if ((which >> r & 1) == 0) continue;
        const PixelRect solid = solids[k].Intersection(rects[r]);
        if (solid.IsEmpty()) continue;
        const auto [from, to, ends] = edges(solid, true);
        for (int y = from.y; y < to.y; ++y) {
          const std::uint8_t rows = along(y, from, to, ends, 1);
          std::uint64_t* line = hidden.data() + static_cast<std::ptrdiff_t>(y) * cells.x;
          // Between its first and last cells, a line inside the part hides whole cells.
          const int inner = rows == 0xFF ? from.x + 1 : to.x;
          const int innerEnd = rows == 0xFF ? std::max(inner, to.x - 1) : to.x;
          for (int x = from.x; x < std::min(inner, to.x); ++x) line[x] |= blocks(along(x, from, to, ends, 0), rows);
          std::fill(line + inner, line + innerEnd, ~std::uint64_t{0});
          for (int x = innerEnd; x < to.x; ++x) line[x] |= blocks(along(x, from, to, ends, 0), rows);
        }
      }
    }
  }

  spans.assign(rects.size() * batchCount, {});
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t r = 0; r < rects.size(); ++r) {
      if (Drawn(i, r)) spans[r * batchCount + shapes[i].batch].count = 1;
    }
  }
}

void Damage::GatherIndices(std::span<const Batch> batches) {
  spans.assign(rects.size() * batchCount, {});
  drawnIndices.clear();
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      if (!Drawn(i, r)) continue;
      const Shape& shape = shapes[i];
      const Batch& batch = batches[shape.batch];
      const int first = batch.shapes[shape.place].index;
      const int end = shape.place + 1 < batch.shapes.size() ? batch.shapes[shape.place + 1].index
                                                            : static_cast<int>(batch.indices.size());
      Span& span = spans[r * batchCount + shape.batch];
      if (span.count == 0) span.first = static_cast<int>(drawnIndices.size());
      drawnIndices.insert(drawnIndices.end(), batch.indices.begin() + first, batch.indices.begin() + end);
      span.count += end - first;
    }
  }
}

void Damage::AddPartSavings() {
  // For each rectangle, from the first shape that changed in it on, its shapes are drawn again on their own picture,
  // which costs one more fill of it than drawing them here. Before that, copying them in saves their drawing.
  const std::size_t count = shapes.size();
  for (std::size_t r = 0; r < rects.size(); ++r) {
    const PixelRect& rect = rects[r];
    std::size_t firstChanged = count;
    for (std::size_t i = 0; i < count && i < firstChanged; ++i) {
      if (partners[i] < 0 && shapes[i].bounds.Overlaps(rect)) firstChanged = i;
    }
    // Of a shape that has gone, where it was drawn among the last frame's, which is near enough.
    for (std::size_t i = 0; i < lastShapes.size() && i < firstChanged; ++i) {
      if (!lastMatched[i] && lastShapes[i].bounds.Overlaps(rect)) firstChanged = i;
    }
    long long saved = 0;
    for (std::size_t s = 0; s <= count; ++s) {
      savings[s] += s <= firstChanged ? saved : -static_cast<long long>(rect.Area());
      if (s < count && (showsIn[s] >> r & 1)) saved += shapes[s].bounds.Intersection(rect).Area();
    }
  }
}

void Damage::AddBroadSavings() {
  // Copying in the shapes before a place saves drawing them in the rectangles, for the copy, which costs nearly as much
  // as drawing over its pixels. Where one of them changed, all of them there are drawn again on their own picture
  // first.
  constexpr long long kCopyCostInTenths = 7;
  const std::size_t count = shapes.size();
  const PixelRect screen{{}, size};
  long long saved = 0;
  PixelRect copied;
  for (std::size_t s = 0; s <= count; ++s) {
    long long copies = 0;
    for (const PixelRect& rect : rects) copies += rect.Intersection(copied).Area();
    savings[s] += saved - copies * kCopyCostInTenths / 10;
    if (s == count) break;
    for (std::size_t r = 0; r < rects.size(); ++r) {
      if (showsIn[s] >> r & 1) saved += shapes[s].bounds.Intersection(rects[r]).Area();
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
  // A shape that has gone was drawn among the last frame's at about the same place in the order.
  std::size_t gone = 0;
  for (std::size_t s = 0; s <= count; ++s) {
    savings[s] -= redrawn * kStillCell * kStillCell;
    if (s == count) break;
    for (; gone < lastShapes.size() && gone <= s; ++gone) {
      if (!lastMatched[gone]) change(lastShapes[gone].bounds);
    }
    cellsOf(shapes[s].bounds, [&](std::size_t cell) {
      ++stillCover[cell];
      redrawn += stillChanged[cell];
    });
    if (partners[s] < 0) change(shapes[s].bounds);
  }
}

void Damage::ChooseSplit() {
  const std::size_t count = shapes.size();
  savings.assign(count + 1, 0);
  // Rectangles over most of the picture, as where a popup's dimmer fades over all else, are reckoned as a whole.
  constexpr double kBroad = 0.5;
  if (whole || Share() > kBroad) {
    AddBroadSavings();
  } else {
    AddPartSavings();
  }

  // Over about this many frames.
  constexpr double kFrames = 16;
  meanSavings.resize(savings.size());
  for (std::size_t s = 0; s <= count; ++s)
    meanSavings[s] += (static_cast<double>(savings[s]) - meanSavings[s]) / kFrames;
  const auto best = static_cast<std::size_t>(std::ranges::max_element(meanSavings) - meanSavings.begin());
  const std::size_t current = std::min(drawnFrom, count);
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
  split = {best, meanSavings[best], meanSavings[current], moveCost};
}

std::size_t Damage::Toward(std::size_t from, std::size_t to, long long most) const {
  const PixelRect screen{{}, size};
  to = std::min(to, lastShapes.size());
  if (from >= to) return to;
  long long cost = lastShapes[from].bounds.Intersection(screen).Area();
  std::size_t end = from + 1;
  for (; end < to; ++end) {
    cost += lastShapes[end].bounds.Intersection(screen).Area();
    if (cost > most) break;
  }
  return end;
}

void Damage::SplitCopies() {
  copies.clear();
  clears.clear();
  for (std::size_t r = 0; r < rects.size(); ++r) {
    const PixelRect& rect = rects[r];
    pieces.clear();
    const PixelRect copied = drawnFrom > 0 ? rect.Intersection(copiedBounds) : PixelRect{};
    if (!copied.IsEmpty()) pieces.push_back({copied, true});
    AroundHole(rect, copied, [&](const PixelRect& piece) { pieces.push_back({piece, false}); });
    LeaveOutHidden(r);
    for (const Piece& piece : pieces) (piece.copied ? copies : clears).push_back(piece.rect);
  }
}

void Damage::LeaveOutHidden(std::size_t r) {
  // A pixel where a solid shape drawn in the rectangle after the copy lies takes that shape's colour whatever was
  // there, so the copy and the clear need not reach it. On software GL each rectangle of them costs about as much to
  // set up as copying this many pixels, and a hole leaves up to four around it in place of one, so only the few solid
  // rectangles that save the most are left out.
  constexpr long long kPieceCost = 3000;
  constexpr int kMostHoles = 4;
  const auto piecesAround = [](const PixelRect& rect, const PixelRect& hole) {
    int count = 0;
    AroundHole(rect, hole, [&](const PixelRect&) { ++count; });
    return count;
  };
  for (int hole = 0; hole < kMostHoles; ++hole) {
    long long most = 0;
    PixelRect best;
    for (std::size_t s = drawnFrom; s < shapes.size(); ++s) {
      if ((showsIn[s] >> r & 1) == 0) continue;
      const Shape& shape = shapes[s];
      for (std::uint32_t k = shape.firstSolid; k < shape.firstSolid + shape.solidCount; ++k) {
        const PixelRect solid = solids[k].Intersection(rects[r]);
        if (solid.IsEmpty()) continue;
        long long saving = 0;
        for (const Piece& piece : pieces) {
          const PixelRect inside = piece.rect.Intersection(solid);
          if (!inside.IsEmpty()) saving += inside.Area() - (piecesAround(piece.rect, inside) - 1) * kPieceCost;
        }
        if (saving > most) {
          most = saving;
          best = solid;
        }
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

bool Damage::ClearsBesideCopies() const {
  return drawnFrom > 0 &&
         !std::ranges::all_of(rects, [this](const PixelRect& rect) { return rect.Intersection(copiedBounds) == rect; });
}

int Damage::DrawCalls() const {
  int count = rects.empty() ? 0 : 1 + (ClearsBesideCopies() ? 1 : 0);
  for (std::size_t r = 0; r < rects.size(); ++r) {
    for (std::size_t b = 0; b < batchCount; ++b) count += spans[r * batchCount + b].count > 0 ? 1 : 0;
  }
  return count;
}

}  // namespace tavrin
