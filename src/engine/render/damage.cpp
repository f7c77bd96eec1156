/*
 * Plans how little of a frame must be drawn again. Compare drives the stages over members they
 * share, taking the shapes first unless Take has already done so, and then plans either a few
 * rectangles or the whole picture. Every planning step reads this frame's shapes, so all of them
 * come before the comparison advances; the area and share queries are for afterwards.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <utility>

namespace tavrin {

void Damage::Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions,
                     std::span<const Cover> covers, Vector2Int newSize, bool kept, int drawCalls, DamageLayers layers,
                     const DrawCosts& costs) {
  batchCount = batches.size();
  drawnFrom = layers.drawnFrom;
  if (!taken) Take(batches, versions, newSize, kept, layers.end, layers.shapesOf);
  taken = false;
  solidParts.Begin(batches, covers, comparison.Shapes(), matched ? &comparison : nullptr);
  // Without a comparison Find is not run, and where it fails it may leave only some of the
  // rectangles; DrawAll replaces them in both cases.
  whole = !compared || !region.Find(comparison, solidParts, size);
  if (matched && layers.priced) pricing.Carry(comparison);
  // Where the frame could be compared with the last, what changed is known.
  const bool priced = compared && layers.priced;
  if (!priced) pricing.Keep(drawnFrom);
  if (!whole) {
    PlanRects(drawCalls, costs);
    if (priced) pricing.Price(comparison, Drawn(), region.Rects(), whole, size, costs);
    plan.GatherIndices(batches, Drawn(), region.Rects());
  } else {
    DrawAll(batches);
    if (priced) pricing.Price(comparison, Drawn(), region.Rects(), whole, size, costs);
  }
  plan.SplitCopies(Drawn(), region.Rects(), costs);
  comparison.Advance();
}

// The other's shapes serve only between its Take and its Compare, which clears `taken` and
// advances past them. After that they are described anew from the batches.
void Damage::Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end,
                      const Damage* shapesOf) {
  if (shapesOf && shapesOf->taken && shapesOf->comparison.Holds(end)) {
    comparison.DescribeFirst(shapesOf->comparison, end);
  } else {
    comparison.Describe(batches, versions, end);
  }
}

// The new size is stored as the old one is read, so a change from 1280x720 to 1920x1080 leaves
// `matched` false, and with it `compared`: Compare then draws everything.
void Damage::Take(std::span<const Batch> batches, std::span<const std::uint64_t> versions, Vector2Int newSize,
                  bool kept, std::size_t end, const Damage* shapesOf) {
  Describe(batches, versions, end, shapesOf);
  // Even without the last picture, the shapes are paired, for what follows them from frame to frame.
  matched = std::exchange(size, newSize) == newSize;
  compared = kept && matched;
  if (matched) comparison.Match();
  taken = true;
}

std::size_t Damage::Follow(std::size_t lastPlace) const {
  return taken && matched ? comparison.PlaceOfLast(lastPlace) : lastPlace;
}

void Damage::PlanRects(int drawCalls, const DrawCosts& costs) {
  std::vector<PixelRect>& rects = region.Rects();
  while (std::ssize(rects) > kMostRects) region.MergeCheapest();
  // A merged rectangle can reach over others that were apart from both of its parts.
  region.MergeOverlapping();
  occlusion.FindSolids(solidParts, comparison.Shapes(), rects, region.Grid());
  Measure();
  // Cuts that leave out the most drawing come first, as long as the draw calls allow them.
  cuts.Reset(rects.size());
  for (int cut = 0; cut < kMostCuts; ++cut) {
    // The allowance shrinks with each cut made, so it is counted afresh in each pass.
    const int callsLeft = drawCalls - plan.DrawCalls(rects);
    RegionCuts::Cut best;
    for (std::size_t r = 0; r < rects.size(); ++r) {
      const RegionCuts::Cut& found = cuts.Best(region, Drawn(), r, callsLeft);
      if (found.saving > best.saving) best = found;
    }
    if (best.saving < costs.worthwhileCut * size.x * size.y) break;
    // This needs the uncut rectangle, so it comes before the first piece overwrites it.
    occlusion.ClearHidden(rects[best.rect]);
    rects[best.rect] = best.pieces[0];
    rects.push_back(best.pieces[1]);
    cuts.Forget(best.rect);
    // Only the two pieces are measured. Cutting rectangle 2 of 5 leaves 6, so the bits are 2 and
    // 5. There are never more than 6 + 8 = 14 rectangles, which fit the mask.
    Measure(1u << best.rect | 1u << (rects.size() - 1), best.rect);
  }
  // Each pass removes at least one rectangle, so this ends, at the latest with a single one, even
  // if that still takes more than `drawCalls`.
  while (rects.size() > 1 && plan.DrawCalls(rects) > drawCalls) {
    region.MergeCheapest();
    region.MergeOverlapping();
    // Merging moves the indices of later rectangles and uncovers new ground between the parts, so
    // everything is measured again.
    occlusion.ClearHidden();
    Measure();
  }
}

void Damage::DrawAll(std::span<const Batch> batches) {
  whole = true;
  region.SetWhole(size);
  occlusion.FindSolids(solidParts, comparison.Shapes(), region.Rects(), region.Grid());
  Measure();
  plan.GatherIndices(batches, Drawn(), region.Rects());
}

// The plan is handed the occlusion through Drawn(), so it takes note only once that has been
// measured.
void Damage::Measure(std::uint32_t which, std::size_t within) {
  occlusion.Measure(comparison.Shapes(), region.Rects(), which, within);
  plan.Note(Drawn(), region.Rects(), batchCount);
}

void Damage::Adopt(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end,
                   const Damage* shapesOf) {
  Describe(batches, versions, end, shapesOf);
  comparison.Advance();
  // The next frame is paired with these shapes, whose parts were not looked for.
  solidParts.Forget();
  // UnchangedShare answers 1 from here until a later Take finds a matching size and a kept
  // picture.
  compared = false;
}

// Shapes are clipped to the picture, and overlaps count once for each shape: 300 unchanged pixels
// and 100 changed ones give 0.75.
double Damage::UnchangedShare(std::size_t end) const {
  if (!compared) return 1;
  // After the comparison, this frame's shapes are its last ones.
  const std::span<const ComparedShape> shapes = comparison.LastShapes();
  const PixelRect picture{{}, size};
  long long all = 0;
  long long unchanged = 0;
  for (std::size_t s = 0; s < std::min(shapes.size(), end); ++s) {
    const long long area = shapes[s].bounds.Intersection(picture).Area();
    all += area;
    if (comparison.Unchanged(s)) unchanged += area;
  }
  return all == 0 ? 1 : static_cast<double>(unchanged) / static_cast<double>(all);
}

long long Damage::AreaUnderChanges() const {
  if (whole) return 0;
  // After the comparison, this frame's shapes are its last ones, and the last frame's its current ones.
  const std::span<const ComparedShape> shapes = comparison.LastShapes();
  const std::span<const ComparedShape> gone = comparison.Shapes();
  long long area = 0;
  for (std::size_t r = 0; r < region.Rects().size(); ++r) {
    const PixelRect& rect = region.Rects()[r];
    // A shape that has gone was drawn among the last frame's at about the same place in the order.
    const auto firstOf = [&](std::span<const ComparedShape> list, auto changed) {
      std::size_t s = 0;
      while (s < list.size() && !(changed(s) && list[s].bounds.Overlaps(rect))) ++s;
      // Where nothing in the list qualifies this is its length, so the other list decides.
      return s;
    };
    // If shape 5 changed and one that has gone was at place 3, only the shapes at places 0 to 2
    // count as under the change.
    const std::size_t first = std::min(firstOf(shapes, [&](std::size_t s) { return !comparison.Unchanged(s); }),
                                       firstOf(gone, [&](std::size_t s) { return comparison.Gone(s); }));
    for (const std::uint32_t s : Drawn().InRect(r)) {
      // Stopping here relies on the places in a rectangle being listed in rising order.
      if (s >= first) break;
      area += shapes[s].bounds.Intersection(rect).Area();
    }
  }
  return area;
}

// A shape that spans two rectangles adds its part in each.
long long Damage::DrawnArea() const {
  const std::span<const ComparedShape> shapes = comparison.LastShapes();
  long long area = 0;
  for (std::size_t r = 0; r < region.Rects().size(); ++r) {
    for (const std::uint32_t s : Drawn().InRect(r)) area += shapes[s].bounds.Intersection(region.Rects()[r]).Area();
  }
  return area;
}

// The sum counts no pixel twice only as long as the rectangles do not overlap. Two of 192x108 in a
// picture of 1920x1080 give 0.02, and no rectangles give 0.
double Damage::Share() const {
  if (whole) return 1;
  long long area = 0;
  for (const PixelRect& rect : region.Rects()) area += rect.Area();
  return static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
}

}  // namespace tavrin
