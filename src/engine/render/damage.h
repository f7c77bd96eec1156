#pragma once

#include <cstdint>
#include <span>

#include "engine/render/damaged_region.h"
#include "engine/render/occlusion.h"
#include "engine/render/redraw_plan.h"
#include "engine/render/region_cuts.h"
#include "engine/render/shape_comparison.h"
#include "engine/render/solid_parts.h"
#include "engine/render/still_pricing.h"
#include "platform/window/draw_costs.h"

namespace tavrin {

class Damage;

/// Of a draw list's shapes, in the order in which they are drawn: the picture is of those before `end`, and those
/// before `drawnFrom` are not drawn again but copied in, from a picture of them alone.
struct DamageLayers {
  std::size_t drawnFrom = 0;
  std::size_t end = SIZE_MAX;
  /// Whether the still layer is priced: not where the picture compared is that layer's own.
  bool priced = true;
  /// One that has taken the same frame's shapes, as far as `end` at least, for them to be taken from.
  const Damage* shapesOf = nullptr;
};

/// Finds where a frame's picture may differ from the last one's, and what to draw there, through its stages in turn:
/// the shape comparison finds the shapes that changed; the damaged region gathers the cells they touch into a few
/// rectangles, or else all of the picture is drawn again; occlusion leaves out of each rectangle the shapes that solid
/// ones drawn after them hide there; the cuts split rectangles where that leaves out enough drawing; the redraw plan
/// gives what to clear, copy and draw; and the still layer's pricing finds where its end would save the most. Once its
/// lists have grown it allocates nothing.
class Damage final {
 public:
  /// The rectangles beyond this many are merged.
  static constexpr int kMostRects = 6;
  /// Of the rectangles, cuts make at most this many more.
  static constexpr int kMostCuts = 8;
  static_assert(kMostRects + kMostCuts <= Occlusion::kMostRects);

  using Cover = BatchCover;
  using Split = StillPricing::Split;

  /// `versions` has a number for each batch that changes whenever the pixels of its texture do, and `covers` what hides
  /// (for none, nothing does). Without `kept`, the last picture is gone, and all of this one must be drawn. Drawing the
  /// rectangles again takes one draw that clears them (or copies them in) and one for each batch that shows in each,
  /// which is to come to at most `drawCalls`. `costs` weighs the choices.
  void Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::span<const Cover> covers,
               Vector2Int size, bool kept, int drawCalls, DamageLayers layers = {}, const DrawCosts& costs = {});

  /// The first stage alone, the shape comparison, for the next `Compare` to go on from, with these same arguments: so
  /// that `Follow` can be asked in between.
  /// The shapes are taken from `shapesOf` where it has taken those of the same frame, as far as `end`.
  void Take(std::span<const Batch> batches, std::span<const std::uint64_t> versions, Vector2Int size, bool kept,
            std::size_t end = SIZE_MAX, const Damage* shapesOf = nullptr);
  /// After `Take`, where it paired this frame's shapes with the last's, as it does at the same size: the place in this
  /// frame's order of drawing that goes with `lastPlace` in the last frame's, moved with the shape there as shapes come
  /// and go before it; elsewhere `lastPlace` itself.
  std::size_t Follow(std::size_t lastPlace) const;

  /// Of the frame that `Take` took, or else of the last comparison, the pixels that the shapes from `from` up to `to`
  /// in the order of drawing cover, each counted on its own.
  long long AreaBetween(std::size_t from, std::size_t to) const {
    return StillPricing::AreaBetween(taken ? comparison.Shapes() : comparison.LastShapes(), size, from, to);
  }
  /// Of the last comparison, the furthest place from `from` on toward the later `to` that a move reaches for at most
  /// `most` of those pixels, or the next place on where even that costs more; `to` where it is not later.
  std::size_t Toward(std::size_t from, std::size_t to, long long most) const {
    return StillPricing::Toward(comparison.LastShapes(), size, from, to, most);
  }
  /// Takes the shapes before `end` as the last frame's, as if they had been compared and drawn, without finding where
  /// anything changed: where they were drawn otherwise.
  void Adopt(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end,
             const Damage* shapesOf = nullptr);

  /// Of the last comparison: whether the whole picture is to be drawn again, from a clear of all of it.
  bool IsWhole() const { return whole; }
  /// Where to draw it again, in pixels from the top left: for the whole picture, one rectangle of all of it; nowhere if
  /// nothing changed.
  std::span<const PixelRect> Rects() const { return region.Rects(); }
  /// The indices of the batch to draw in the rectangle of that index, in their order; none if it does not show there.
  std::span<const int> InRect(std::size_t rect, std::size_t batch) const { return plan.InRect(rect, batch); }
  /// Where the shapes before `drawnFrom` are drawn: their picture is copied in there, and elsewhere in the rectangles,
  /// where it holds only the clear, the rectangles are cleared, for less than a copy costs; with nothing copied, all of
  /// them are. Neither reaches into the few large parts where solid shapes drawn after `drawnFrom` hide all that is
  /// under them. A whole picture is cleared all over first, and only copied in.
  std::span<const PixelRect> Copies() const { return plan.Copies(); }
  std::span<const PixelRect> Clears() const { return plan.Clears(); }
  /// Of the pixels of the picture, those to be drawn again.
  double Share() const;
  /// Of the last comparison, until a frame is adopted: what drawing the rectangles again blends, as the pixels in each
  /// rectangle of the bounds of each shape drawn there.
  long long DrawnArea() const;
  /// Of those, the pixels of the shapes drawn under the first shape in the order that changed in each rectangle, this
  /// frame or the last: what the rectangle would not have drawn had they been kept on a picture of their own there.
  /// None where all of the picture was drawn.
  long long AreaUnderChanges() const;
  /// Of the last comparison; where it had nothing to compare with, it keeps `drawnFrom`.
  const Split& BestSplit() const { return pricing.BestSplit(); }
  /// Of the last comparison, until a frame is adopted: of the pixels of the picture that this frame's shapes before
  /// `end` cover, each counted on its own, the share that shapes unchanged since the last frame cover. 1 where there
  /// was no last frame to compare with, or no shape.
  double UnchangedShare(std::size_t end = SIZE_MAX) const;

 private:
  /// The damaged region's rectangles, merged until they are few and apart, and cut where that saves drawing.
  void PlanRects(int drawCalls, const DrawCosts& costs);
  /// The one rectangle of the whole picture, and what shows in it.
  void DrawAll(std::span<const Batch> batches);
  /// Finds again, in the rectangles of those bits, which shapes show; where they are pieces of rectangle `within`,
  /// among those that showed there.
  void Measure(std::uint32_t which = ~0u, std::size_t within = Occlusion::kMostRects);
  DrawnShapes Drawn() const { return {comparison.Shapes(), &occlusion, drawnFrom}; }
  /// This frame's shapes before `end`, from `shapesOf` where it holds them.
  void Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end,
                const Damage* shapesOf);

  Vector2Int size{};
  /// Whether this frame's shapes were paired with the last's, whether they were compared to find what to draw again,
  /// with the last picture there to draw over, and whether `Take` has done so for the next `Compare`.
  bool matched = false;
  bool compared = false;
  bool taken = false;
  bool whole = true;
  std::size_t batchCount = 0;
  std::size_t drawnFrom = 0;
  ShapeComparison comparison;
  SolidParts solidParts;
  DamagedRegion region;
  Occlusion occlusion;
  RegionCuts cuts;
  RedrawPlan plan;
  StillPricing pricing;
};

}  // namespace tavrin
