#include "engine/render/damage.h"

#include <utility>

namespace tavrin {

void Damage::Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions,
                     std::span<const Cover> covers, Vector2Int newSize, bool kept, int drawCalls, DamageLayers layers,
                     const DrawCosts& costs) {
  batchCount = batches.size();
  drawnFrom = layers.drawnFrom;
  pricing.Keep(drawnFrom);
  comparison.Describe(batches, versions, layers.end);
  const bool sameSize = std::exchange(size, newSize) == newSize;
  whole = !kept || !sameSize;
  if (!whole) {
    comparison.Match();
    whole = !region.Find(comparison, batches, covers, size);
  }
  if (!whole) {
    PlanRects(batches, covers, drawCalls, costs);
    if (layers.priced) pricing.Price(comparison, Drawn(), region.Rects(), whole, size, costs);
    plan.GatherIndices(batches, Drawn(), region.Rects());
  } else {
    DrawAll(batches, covers);
    // Where the frame could be compared with the last, what changed is known.
    if (kept && sameSize && layers.priced) pricing.Price(comparison, Drawn(), region.Rects(), whole, size, costs);
  }
  plan.SplitCopies(Drawn(), region.Rects(), costs);
  comparison.Advance();
}

void Damage::PlanRects(std::span<const Batch> batches, std::span<const Cover> covers, int drawCalls,
                       const DrawCosts& costs) {
  std::vector<PixelRect>& rects = region.Rects();
  while (std::ssize(rects) > kMostRects) region.MergeCheapest();
  region.MergeOverlapping();
  occlusion.FindSolids(batches, covers, comparison.Shapes(), rects, region.Grid());
  Measure();
  // Cuts that leave out the most drawing come first, as long as the draw calls allow them.
  cuts.Reset(rects.size());
  for (int cut = 0; cut < kMostCuts; ++cut) {
    const int callsLeft = drawCalls - plan.DrawCalls(rects);
    RegionCuts::Cut best;
    for (std::size_t r = 0; r < rects.size(); ++r) {
      const RegionCuts::Cut& found = cuts.Best(region, Drawn(), r, callsLeft);
      if (found.saving > best.saving) best = found;
    }
    if (best.saving < costs.worthwhileCut * size.x * size.y) break;
    occlusion.ClearHidden(rects[best.rect]);
    rects[best.rect] = best.pieces[0];
    rects.push_back(best.pieces[1]);
    cuts.Forget(best.rect);
    Measure(1u << best.rect | 1u << (rects.size() - 1));
  }
  while (rects.size() > 1 && plan.DrawCalls(rects) > drawCalls) {
    region.MergeCheapest();
    region.MergeOverlapping();
    occlusion.ClearHidden();
    Measure();
  }
}

void Damage::DrawAll(std::span<const Batch> batches, std::span<const Cover> covers) {
  whole = true;
  region.SetWhole(size);
  occlusion.FindSolids(batches, covers, comparison.Shapes(), region.Rects(), region.Grid());
  Measure();
  plan.GatherIndices(batches, Drawn(), region.Rects());
}

void Damage::Measure(std::uint32_t which) {
  occlusion.Measure(comparison.Shapes(), region.Rects(), which);
  plan.Note(Drawn(), region.Rects(), batchCount);
}

void Damage::Adopt(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end) {
  comparison.Describe(batches, versions, end);
  comparison.Advance();
}

double Damage::Share() const {
  if (whole) return 1;
  long long area = 0;
  for (const PixelRect& rect : region.Rects()) area += rect.Area();
  return static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
}

}  // namespace tavrin
