#pragma once

#include <span>
#include <vector>

#include "engine/render/occlusion.h"
#include "engine/render/shape_comparison.h"
#include "platform/window/draw_costs.h"

namespace tavrin {

/// Prices the still layer: the shapes drawn first, which stand still, are kept on a picture of their own and copied in
/// where the frame is drawn again, rather than drawn. For each place in the order of drawing it reckons what copying
/// in the shapes before it would save in this frame, and keeps a running mean of that over about sixteen frames. The
/// mean goes with the shape at its place, as the shape comparison pairs the places of one frame with the last's, so
/// that shapes that come and go before a shape, as the sparks of a trail do, leave the saving of holding it as it was.
///
/// A copy stands in for the clear, and where a shape before the place changed, its picture is drawn again first; over
/// most of the picture, the copy costs nearly as much as drawing over its pixels, and only where they changed are
/// they drawn again. Moving the end from one place to a later one draws the shapes between once more, over the
/// picture; moving it to an earlier one draws again the shapes before it in the rectangle around those between.
class StillPricing final {
 public:
  /// Of the places in the order of drawing, the one before which copying in the shapes would have saved the most
  /// drawing of late, and the pixels that it and the current end would save in one frame, on average; and what moving
  /// the end there costs, in pixels.
  struct Split {
    std::size_t best = 0;
    double bestSaving = 0;
    double currentSaving = 0;
    long long moveCost = 0;
  };

  /// Reckons this frame's savings, where it could be compared with the last: what `compared` found changed, drawn
  /// again in `rects`, all of a picture of `size` where `whole`, with the shapes before `drawn.from` copied in.
  void Price(const ShapeComparison& compared, const DrawnShapes& drawn, std::span<const PixelRect> rects, bool whole,
             Vector2Int size, const DrawCosts& costs);
  /// Moves each place's mean to the place that `compared` pairs with it in this frame's order: call it for each frame
  /// whose shapes were paired with the last's, before pricing it, if it is priced.
  void Carry(const ShapeComparison& compared);
  /// Where it has nothing to price, the end stays.
  void Keep(std::size_t current) { split = {current, 0, 0, 0}; }
  const Split& BestSplit() const { return split; }

  /// Of `shapes`, the pixels that those from `from` up to `to` cover in a picture of `size`, each counted on its own.
  static long long AreaBetween(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t from,
                               std::size_t to);
  /// The furthest place from `from` on toward the later `to` that a move reaches for at most `most` of those pixels,
  /// or the next place on where even that costs more; `to` where it is not later.
  static std::size_t Toward(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t from, std::size_t to,
                            long long most);

 private:
  /// What copying in the shapes before each place would save in this frame, in small rectangles or over most of the
  /// picture.
  void AddPartSavings(const ShapeComparison& compared, const DrawnShapes& drawn, std::span<const PixelRect> rects,
                      Vector2Int size);
  void AddBroadSavings(const ShapeComparison& compared, const DrawnShapes& drawn, std::span<const PixelRect> rects,
                       Vector2Int size, const DrawCosts& costs);
  /// Lays out `cameByCell`, of the first `came` changes.
  void FindCame(std::size_t came, Vector2Int size);
  /// Lays out `near`, of the shapes that reach `around` in a picture of `size`.
  void FindNear(std::span<const ComparedShape> shapes, const PixelRect& around, Vector2Int size);
  /// What moving the end from `current` to `best` costs.
  static long long MoveCost(std::span<const ComparedShape> shapes, Vector2Int size, std::size_t current,
                            std::size_t best);

  /// A shape that changed, or one that moved: its place in the order of drawing, or the earlier of the two, and the
  /// pixels around it.
  struct Change {
    std::size_t place = 0;
    PixelRect rect;
    bool moved = false;
  };

  Split split;
  std::vector<long long> savings;
  std::vector<double> meanSavings;
  std::vector<double> carried;
  std::vector<Change> changes;
  /// For each place, what the changes come to cost more to redraw from the next place on.
  std::vector<long long> redrawnFrom;
  /// The shapes that reach the rectangle around all the changes, in each coarse cell that they reach: those of cell
  /// `c` from `nearStarts[c]` up to `nearStarts[c + 1]`.
  std::vector<std::uint32_t> near;
  std::vector<std::size_t> nearStarts;
  /// The changes of shapes that came, or changed, by the coarse cell of their top left corner: those of cell `c` from
  /// `cameStarts[c]` up to `cameStarts[c + 1]`, in their order.
  std::vector<std::uint32_t> cameByCell;
  std::vector<std::size_t> cameStarts;
  /// Where each coarse cell's list is being filled, as those lists are laid out.
  std::vector<std::size_t> filled;
  /// For each coarse cell, how many shapes before the place cover it, and whether one of them changed.
  std::vector<std::uint32_t> stillCover;
  std::vector<std::uint8_t> stillChanged;
};

}  // namespace tavrin
