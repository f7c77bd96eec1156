#include "engine/render/region_cuts.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/pixel_rects.h"

namespace tavrin {

const RegionCuts::Cut& RegionCuts::Best(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r,
                                        int callsLeft) {
  // What shows in the others does not change with a cut, as they do not overlap.
  cuts.resize(region.Rects().size());
  found.resize(region.Rects().size());
  if (!found[r] || cuts[r].addedCalls > callsLeft) {
    cuts[r] = Find(region, drawn, r, callsLeft);
    found[r] = 1;
  }
  return cuts[r];
}

void RegionCuts::Forget(std::size_t r) {
  found[r] = 0;
  found.push_back(0);
}

RegionCuts::Cut RegionCuts::Find(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r, int callsLeft) {
  const PixelRect rect = region.Rects()[r];
  const Cut none{r, {rect, {}}, 0, 0};
  // A large rectangle around a hole, as changes all around a solid panel that stands still, is left without the hole
  // only by two cuts, the first of which alone leaves out little or nothing. So there the best cut is weighed beside
  // the one at the hole's likeliest edge, where the marked cells of the lines either side differ the most, each with
  // the best cut of a large piece after it, in the draw calls left.
  constexpr double kLargeShare = 0.125;
  constexpr std::size_t kAtEdges = 1;
  const Vector2Int size = region.Size();
  const bool large = static_cast<double>(rect.Area()) >= kLargeShare * size.x * size.y && callsLeft >= 2;
  Search(region, drawn, r, rect, large);
  firsts.clear();
  for (Cut& candidate : candidates) {
    if (candidate.saving > 0 && Allows(candidate, drawn, callsLeft)) {
      firsts.push_back(candidate);
      break;
    }
  }
  if (!large) return firsts.empty() ? none : firsts.front();
  std::ranges::sort(candidates, std::greater{}, &Cut::contrast);
  const std::size_t best = firsts.size();
  for (Cut& candidate : candidates) {
    if (firsts.size() == best + kAtEdges || candidate.contrast == 0) break;
    if (Allows(candidate, drawn, callsLeft)) firsts.push_back(candidate);
  }
  Cut chosen = best > 0 ? firsts.front() : none;
  // A cut of a piece leaves out at most all that the piece draws, which the rectangle's sums give before the pieces'
  // searches replace them: a pair that cannot beat the cut chosen is not searched.
  const int side = region.Grid().side;
  mostOfPieces.clear();
  for (const Cut& first : firsts) {
    for (const PixelRect& piece : first.pieces) {
      const PixelRect cells{piece.min / side, glm::min((piece.max + side - 1) / side, searchedTo)};
      mostOfPieces.push_back(piece.IsEmpty() ? 0 : Sum(cells, searchedFrom) * side * side);
    }
  }
  for (std::size_t f = 0; f < firsts.size(); ++f) {
    const Cut& first = firsts[f];
    for (std::size_t p = 0; p < first.pieces.size(); ++p) {
      const PixelRect& piece = first.pieces[p];
      // A small piece has no hole worth a draw call.
      if (static_cast<double>(piece.Area()) < kLargeShare / 2 * size.x * size.y) continue;
      if (first.saving + mostOfPieces[f * first.pieces.size() + p] <= chosen.saving) continue;
      Search(region, drawn, r, piece, false);
      for (Cut& next : candidates) {
        if (!Allows(next, drawn, callsLeft - first.addedCalls)) continue;
        if (first.saving + next.saving > chosen.saving) {
          chosen = first;
          chosen.saving = first.saving + next.saving;
        }
        break;
      }
    }
  }
  return chosen;
}

void RegionCuts::Search(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r, const PixelRect& rect,
                        bool everyCut) {
  const CellGrid& grid = region.Grid();
  const glm::ivec2 from = rect.min / grid.side;
  const glm::ivec2 to = glm::min((rect.max + grid.side - 1) / grid.side, grid.count);
  candidates.clear();
  if (rect.IsEmpty()) return;
  searchedFrom = from;
  searchedTo = to;
  callsHere = SumCells(region, drawn, r, rect, from, to);
  if (everyCut) CountMarks(region, from, to);
  for (int axis = 0; axis < 2; ++axis) AddCandidates(region, drawn, r, rect, axis, from, to, everyCut);
  std::ranges::sort(candidates, std::greater{}, &Cut::saving);
}

bool RegionCuts::Allows(Cut& cut, const DrawnShapes& drawn, int callsLeft) const {
  cut.addedCalls = CallsOf(cut, drawn) - callsHere;
  return cut.addedCalls <= callsLeft;
}

int RegionCuts::SumCells(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r, const PixelRect& rect,
                         glm::ivec2 from, glm::ivec2 to) {
  // For each cell, the clear and the shapes drawn there, summed over the cells above and to the left of it: what a
  // cut leaves out is then found at once, near enough to choose by.
  const int side = region.Grid().side;
  const PixelRect cells{from, to};
  const glm::ivec2 span = to - from;
  stride = span.x + 1;
  const std::size_t entries = static_cast<std::size_t>(stride) * (span.y + 1);
  cornerMarks.assign(entries, 0);
  table.resize(entries);
  const auto at = [&](int x, int y) -> std::int64_t& { return cornerMarks[static_cast<std::size_t>(y) * stride + x]; };
  shownHere.clear();
  int callsHere = 0;
  for (const std::uint32_t i : drawn.InRect(r)) {
    // In a piece of the rectangle, those that show in the piece.
    if (!drawn.shapes[i].bounds.Overlaps(rect) || !drawn.occlusion->SeenIn(i, r).Overlaps(cells)) continue;
    if (shownHere.empty() || drawn.shapes[shownHere.back()].batch != drawn.shapes[i].batch) ++callsHere;
    shownHere.push_back(i);
    // Each shape adds one to the cells of its part, marked at the part's corners and spread by the sums below.
    const PixelRect part = drawn.shapes[i].bounds.Intersection(rect);
    const glm::ivec2 low = part.min / side - from;
    const glm::ivec2 high = (part.max + side - 1) / side - from;
    ++at(low.x, low.y);
    --at(high.x, low.y);
    --at(low.x, high.y);
    ++at(high.x, high.y);
  }
  // In one pass, row by row: each cell's count is the sum of the marks above and to the left of it, from the running
  // sums of each column; with one for its clear, the counts are summed in turn into the table, shifted by one so that
  // its first row and column are nought.
  const auto sumAt = [&](int x, int y) -> std::int64_t& { return table[static_cast<std::size_t>(y) * stride + x]; };
  columnMarks.assign(span.x, 0);
  std::fill_n(table.begin(), stride, 0);
  for (int y = 0; y < span.y; ++y) {
    std::int64_t count = 0;
    std::int64_t rowSum = 0;
    sumAt(0, y + 1) = 0;
    for (int x = 0; x < span.x; ++x) {
      columnMarks[x] += at(x, y);
      count += columnMarks[x];
      rowSum += count + 1;
      sumAt(x + 1, y + 1) = sumAt(x + 1, y) + rowSum;
    }
  }
  return callsHere;
}

void RegionCuts::CountMarks(const DamagedRegion& region, glm::ivec2 from, glm::ivec2 to) {
  // Both axes in one pass over the cells.
  marksAlong[0].assign(to.x - from.x, 0);
  marksAlong[1].assign(to.y - from.y, 0);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (!region.IsMarked(x, y)) continue;
      ++marksAlong[0][x - from.x];
      ++marksAlong[1][y - from.y];
    }
  }
}

long long RegionCuts::Sum(const PixelRect& cellRect, glm::ivec2 from) const {
  const auto at = [&](int x, int y) { return table[static_cast<std::size_t>(y) * stride + x]; };
  const glm::ivec2 low = cellRect.min - from;
  const glm::ivec2 high = cellRect.max - from;
  return at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y);
}

void RegionCuts::AddCandidates(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r,
                               const PixelRect& rect, int axis, glm::ivec2 from, glm::ivec2 to, bool everyCut) {
  const int side = region.Grid().side;
  const PixelRect screen{{}, region.Size()};
  // Lines across the axis: columns for a cut between columns, rows for one between rows.
  const int lines = to[axis] - from[axis];
  // Of each line, its first and last marked cells, looked for from its ends.
  const int other = 1 - axis;
  const auto marked = [&](int line, int at) {
    glm::ivec2 cell;
    cell[axis] = line;
    cell[other] = at;
    return region.IsMarked(cell.x, cell.y);
  };
  lineBounds.assign(lines, {});
  const std::vector<int>& marksOnLine = marksAlong[axis];
  for (int line = from[axis]; line < to[axis]; ++line) {
    int first = from[other];
    while (first < to[other] && !marked(line, first)) ++first;
    if (first == to[other]) continue;
    int last = to[other] - 1;
    while (!marked(line, last)) --last;
    glm::ivec2 low;
    glm::ivec2 high;
    low[axis] = line;
    high[axis] = line + 1;
    low[other] = first;
    high[other] = last + 1;
    lineBounds[line - from[axis]] = {low, high};
  }
  before.assign(lines, {});
  after.assign(lines, {});
  for (int i = 0; i < lines; ++i) before[i] = Around(i > 0 ? before[i - 1] : PixelRect{}, lineBounds[i]);
  for (int i = lines - 1; i >= 0; --i) after[i] = Around(i + 1 < lines ? after[i + 1] : PixelRect{}, lineBounds[i]);
  const long long whole = Sum({from, to}, from);
  HiddenAlong(region, drawn, r, rect, axis, from, to);
  for (int i = 0; i + 1 < lines; ++i) {
    if (before[i].IsEmpty() || after[i + 1].IsEmpty()) continue;
    // Each piece clears its own cells, and draws the shapes that show in it all over their part of it.
    const long long shown = ahead[i] + behind[i + 1] + before[i].Area() + after[i + 1].Area();
    const long long saving = (whole - std::min(Sum(before[i], from) + Sum(after[i + 1], from), shown)) * side * side;
    if (saving < 0 || (saving == 0 && !everyCut)) continue;
    candidates.push_back({r,
                          {PixelRect{before[i].min * side, before[i].max * side}.Intersection(screen),
                           PixelRect{after[i + 1].min * side, after[i + 1].max * side}.Intersection(screen)},
                          saving,
                          0,
                          everyCut ? std::abs(marksOnLine[i] - marksOnLine[i + 1]) : 0});
  }
}

void RegionCuts::HiddenAlong(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t r,
                             const PixelRect& rect, int axis, glm::ivec2 from, glm::ivec2 to) {
  // Cut between lines `k` and `k + 1` across the axis, a shape shows in the piece before the cut if it shows on a line
  // up to `k`, and then is drawn there from its first line to `k` or its last; in the piece after, likewise. So each
  // sum is a steady climb from a step, found at once for every cut from the steps and the slopes where they start.
  const int side = region.Grid().side;
  const int lines = to[axis] - from[axis];
  const int other = 1 - axis;
  steps.assign(lines + 2, 0);
  slopes.assign(lines + 2, 0);
  backSteps.assign(lines + 2, 0);
  backSlopes.assign(lines + 2, 0);
  for (const std::uint32_t s : shownHere) {
    const PixelRect part = drawn.shapes[s].bounds.Intersection(rect);
    const int first = part.min[axis] / side - from[axis];
    const int end = (part.max[axis] + side - 1) / side - from[axis];
    const long long width = (part.max[other] + side - 1) / side - part.min[other] / side;
    const PixelRect shows = drawn.occlusion->SeenIn(s, r).Intersection({from, to});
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

int RegionCuts::CallsOf(const Cut& cut, const DrawnShapes& drawn) const {
  int calls = 0;
  for (const PixelRect& piece : cut.pieces) {
    std::int64_t lastBatch = -1;
    for (const std::uint32_t s : shownHere) {
      const ComparedShape& shape = drawn.shapes[s];
      if (shape.bounds.Overlaps(piece) && std::exchange(lastBatch, shape.batch) != shape.batch) ++calls;
    }
  }
  return calls;
}

}  // namespace tavrin
