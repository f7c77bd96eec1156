#pragma once

#include <span>
#include <vector>

#include "engine/render/occlusion.h"
#include "platform/window/draw_costs.h"

namespace tavrin {

/// The redraw plan: for each rectangle of the damaged region, the parts of it to clear and those to copy in from the
/// still picture, and the indices of each batch to draw there, in their order.
///
/// The copy covers what the shapes before the still layer's end draw; the clear takes the rest. Both leave out the
/// few solid parts of shapes drawn after the copy that save more pixels than the pieces that they cut out cost, chosen
/// greedily, the best first; of single shapes, or of shapes side by side that together make up a solid rectangle.
class RedrawPlan final {
 public:
  /// Takes which batches have shapes drawn in which rectangle, so that the draw calls can be counted; `copiedBefore`
  /// is where the shapes copied in end.
  void Note(const DrawnShapes& drawn, std::span<const PixelRect> rects, std::size_t batchCount);
  /// The draw calls of the rectangles as last noted: one for their clears or copies, one more for the clears beside
  /// the copies, and one for each batch that shows in each.
  int DrawCalls(std::span<const PixelRect> rects) const;
  /// Gathers the indices to draw in each rectangle.
  void GatherIndices(std::span<const Batch> batches, const DrawnShapes& drawn, std::span<const PixelRect> rects);
  /// Parts the rectangles into copies and clears.
  void SplitCopies(const DrawnShapes& drawn, std::span<const PixelRect> rects, const DrawCosts& costs);

  /// The indices of the batch to draw in the rectangle of that index, in their order; none if it does not show there.
  std::span<const int> InRect(std::size_t rect, std::size_t batch) const {
    const Span& span = spans[rect * batchCount + batch];
    return std::span(drawnIndices).subspan(span.first, span.count);
  }
  std::span<const PixelRect> Copies() const { return copies; }
  std::span<const PixelRect> Clears() const { return clears; }

 private:
  struct Span {
    int first = 0;
    int count = 0;
  };
  /// Of one rectangle: the parts to copy in, or to clear.
  struct Piece {
    PixelRect rect;
    bool copied = false;
  };

  /// Around all that the shapes before `from` draw.
  void FindCopied(const DrawnShapes& drawn);
  /// Whether the rectangles reach beyond what the copied shapes draw, which takes a draw call of its own.
  bool ClearsBesideCopies(std::span<const PixelRect> rects) const;
  /// Takes out of the pieces of the rectangle the few parts where solid shapes drawn in it after the copy hide what is
  /// under them, of those that save more than the pieces they leave cost.
  void LeaveOutHidden(const DrawnShapes& drawn, std::span<const PixelRect> rects, std::size_t rect,
                      const DrawCosts& costs);
  /// The solid parts of the shapes drawn in rectangle `r`, within it, and the rectangles that the largest parts of
  /// shapes side by side make up together.
  void GatherSolids(const DrawnShapes& drawn, std::size_t r, const PixelRect& rect);

  std::size_t batchCount = 0;
  std::size_t copiedBefore = 0;
  PixelRect copiedBounds;
  std::vector<Span> spans;
  std::vector<int> drawnIndices;
  std::vector<Piece> pieces;
  std::vector<PixelRect> solids;
  /// Of each shape drawn in the rectangle, its largest solid part there.
  std::vector<PixelRect> largest;
  std::vector<PixelRect> copies;
  std::vector<PixelRect> clears;
};

}  // namespace tavrin
