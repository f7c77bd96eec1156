#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/atlas_index.h"
#include "engine/render/draw_list.h"

namespace tavrin {

/// Of a draw list's shapes, in the order in which they are drawn: the picture is of those before `end`, and those
/// before `drawnFrom` are not drawn again but copied in, from a picture of them alone.
struct DamageLayers {
  std::size_t drawnFrom = 0;
  std::size_t end = SIZE_MAX;
};

/// Finds where a frame's picture may differ from the last one's, by comparing what the two draw shape by shape, in the
/// order in which they are drawn. A shape that the last frame drew too, with the same vertices, the same texture and
/// pixels, and in the same order among the others that were drawn again, leaves the pixels under it as they were; every
/// other one, old or new, changes those it covers. The changed pixels are gathered into a few rectangles, or else all
/// of the picture is drawn again. In each rectangle, a shape that solid ones drawn after it hide there is left out.
/// Once its lists have grown it allocates nothing.
class Damage final {
 public:
  /// The rectangles beyond this many are merged.
  static constexpr int kMostRects = 6;

  /// What of a batch's shapes hides all that is under it. A pixel drawn with full alpha, in the texture and in the
  /// vertex colour, takes the colour drawn exactly.
  struct Cover {
    /// Its shapes are of the plain vertex colour.
    bool plain = false;
    /// Otherwise, where its texture is solid.
    std::span<const SolidPicture> pictures;
  };

  /// Of the places in the order of drawing, the one before which copying in the shapes would have saved the most
  /// drawing in the rectangles of the last few comparisons, and the pixels that it and `drawnFrom` would save in one,
  /// on average. A copy stands in for the clear, and where a shape before the place changed, its picture is drawn
  /// again first; over most of the picture, the copy costs nearly as much as drawing over its pixels, and only where
  /// they changed are they drawn again. It is also found for a frame drawn whole. Moving from `drawnFrom` to a later
  /// place draws the shapes between once more, over the picture; moving to an earlier one draws again the shapes
  /// before it in the rectangle around those between: about `moveCost` pixels.
  struct Split {
    std::size_t best = 0;
    double bestSaving = 0;
    double currentSaving = 0;
    long long moveCost = 0;
  };

  /// `versions` has a number for each batch that changes whenever the pixels of its texture do, and `covers` what hides
  /// (for none, nothing does). Without `kept`, the last picture is gone, and all of this one must be drawn. Drawing the
  /// rectangles again takes one draw that clears them (or copies them in) and one for each batch that shows in each,
  /// which is to come to at most `drawCalls`.
  void Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::span<const Cover> covers,
               Vector2Int size, bool kept, int drawCalls, DamageLayers layers = {});

  /// Of the last comparison, the pixels that the shapes from `from` up to `to` in the order of drawing cover, each
  /// counted on its own.
  long long AreaBetween(std::size_t from, std::size_t to) const;
  /// Of the last comparison, the furthest place from `from` on toward the later `to` that a move reaches for at most
  /// `most` of those pixels, or the next place on where even that costs more; `to` where it is not later.
  std::size_t Toward(std::size_t from, std::size_t to, long long most) const;
  /// Takes the shapes before `end` as the last frame's, as if they had been compared and drawn, without finding where
  /// anything changed: where they were drawn otherwise.
  void Adopt(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end);

  /// Of the last comparison: whether the whole picture is to be drawn again, from a clear of all of it.
  bool IsWhole() const { return whole; }
  /// Where to draw it again, in pixels from the top left: for the whole picture, one rectangle of all of it; nowhere if
  /// nothing changed.
  std::span<const PixelRect> Rects() const { return rects; }
  /// The indices of the batch to draw in the rectangle of that index, in their order; none if it does not show there.
  std::span<const int> InRect(std::size_t rect, std::size_t batch) const {
    const Span& span = spans[rect * batchCount + batch];
    return std::span(drawnIndices).subspan(span.first, span.count);
  }
  /// Where the shapes before `drawnFrom` are drawn: their picture is copied in there, and elsewhere in the rectangles,
  /// where it holds only the clear, the rectangles are cleared, for less than a copy costs; with nothing copied, all of
  /// them are. Neither reaches into the few large parts where solid shapes drawn after `drawnFrom` hide all that is
  /// under them. A whole picture is cleared all over first, and only copied in.
  std::span<const PixelRect> Copies() const { return copies; }
  std::span<const PixelRect> Clears() const { return clears; }
  /// Of the pixels of the picture, those to be drawn again.
  double Share() const;
  /// Of the last comparison; where it had nothing to compare with, it keeps `drawnFrom`.
  const Split& BestSplit() const { return split; }

 private:
  struct Span {
    int first = 0;
    int count = 0;
  };
  struct Shape {
    std::uint64_t hash = 0;
    PixelRect bounds;
    std::uint32_t batch = 0;
    /// Among the shapes of its batch.
    std::uint32_t place = 0;
    /// Where it surely hides what is under it: these of the solid rectangles.
    std::uint32_t firstSolid = 0;
    std::uint32_t solidCount = 0;
  };

  void Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end);
  /// Pairs each shape with one of the last frame's that is the same, keeping their order.
  void Match();
  /// Marks the cells of `bounds`, but for those that a solid shape standing still hides, where it is drawn after the
  /// shape in this frame's order, past `place`, or in the last frame's, past `lastPlace`: nothing under it shows.
  void Mark(const PixelRect& bounds, std::int32_t place, std::int32_t lastPlace);
  /// Of the shapes that are the same as in the last frame, where the large ones are solid.
  void FindStillCovers(std::span<const Batch> batches, std::span<const Cover> covers);
  /// Of the still covers, the latest places over each cell, once a change is under one.
  void FindCoverPlaces();
  /// The one rectangle of the whole picture, and what shows in it.
  void DrawAll(std::span<const Batch> batches, std::span<const Cover> covers);
  void SetCells();
  /// The rectangles around the groups of marked cells.
  bool Gather(std::span<const Batch> batches, std::span<const Cover> covers);
  void MergeCheapest();
  /// Each pixel is cleared once and drawn once.
  void MergeOverlapping();
  /// One rectangle cut in two, the pixels of drawing that that leaves out, and the draw calls that it adds.
  struct Cut {
    std::size_t rect = 0;
    std::array<PixelRect, 2> pieces;
    long long saving = 0;
    int addedCalls = 0;
  };
  /// The cut of the rectangle that leaves out the most, of those that add at most so many draw calls; one that leaves
  /// out nothing if there is none.
  Cut BestCut(std::size_t rect, int callsLeft);
  /// Of the shapes shown in the rectangle, for each cut across the axis, what the pieces before and after it would
  /// draw, in cells, leaving out where none shows.
  void HiddenAlong(std::size_t rect, int axis, glm::ivec2 from, glm::ivec2 to);
  /// Finds a rectangle's best cut again once it is out of date.
  void KeepCut(std::size_t rect, int callsLeft);
  void FindSolids(std::span<const Batch> batches, std::span<const Cover> covers);
  /// Adds the rectangles where the shape hides what is under it.
  void AddSolids(const Batch& batch, std::size_t place, const Cover& cover);
  /// For each rectangle, the shapes that show in it: those not hidden there by solid ones drawn after them. Only for
  /// the rectangles of those bits, whose cells are not yet hidden; the others stay as they were.
  void MeasureSpans(std::uint32_t which = ~0u);
  void ClearHidden(const PixelRect& rect);
  /// The indices to draw in each rectangle.
  void GatherIndices(std::span<const Batch> batches);
  /// Of the cell, along one axis, the blocks inside the pixels from `from` up to `to`, or else those that they touch.
  std::uint8_t BlocksOf(int cell, int from, int to, bool inside) const;
  /// Parts the rectangles into `copies` and `clears`.
  void SplitCopies();
  /// Takes out of the pieces of the rectangle the few parts where solid shapes drawn in it after the copy hide what is
  /// under them, of those that save more than the pieces they leave cost.
  void LeaveOutHidden(std::size_t rect);
  /// Whether the rectangles reach beyond what the shapes before `drawnFrom` draw, which takes a draw call of its own.
  bool ClearsBesideCopies() const;
  int DrawCalls() const;
  void ChooseSplit();
  /// What copying in the shapes before each place would save in this frame, in small rectangles or over most of the
  /// picture.
  void AddPartSavings();
  void AddBroadSavings();
  bool Drawn(std::size_t shape, std::size_t rect) const { return shape >= drawnFrom && (showsIn[shape] >> rect & 1); }

  Vector2Int size{};
  bool whole = true;
  std::size_t batchCount = 0;
  std::vector<Shape> shapes;
  std::vector<Shape> lastShapes;
  /// Indices of the shapes, by hash and then by order.
  std::vector<std::uint32_t> sorted;
  std::vector<std::uint32_t> lastSorted;
  /// For each shape, the index of the last frame's that it is, or -1.
  std::vector<std::int32_t> partners;
  std::vector<std::uint8_t> lastMatched;
  std::vector<std::int32_t> tails;
  std::vector<std::int32_t> links;

  int cellSize = 8;
  Vector2Int cells{};
  std::vector<std::uint8_t> marks;
  std::vector<std::int32_t> stack;
  /// For each line of cells across a rectangle, the rectangle around its marks, and those around the lines up to it
  /// and from it on.
  std::vector<PixelRect> lineBounds;
  std::vector<std::uint32_t> shownHere;
  /// For each rectangle, its best cut, and whether that is out of date.
  std::vector<Cut> cuts;
  std::vector<Cut> candidates;
  std::vector<std::int32_t> layers;
  std::vector<std::uint8_t> cutsFound;
  std::vector<PixelRect> before;
  std::vector<PixelRect> after;
  std::vector<PixelRect> rects;
  std::vector<Span> spans;
  std::vector<int> drawnIndices;
  /// Of the pixels whose centres are well inside where a shape is solid.
  std::vector<PixelRect> solids;
  /// A solid part of a shape that stands still, its cells that it covers whole, and its places in this frame's order
  /// and the last's.
  struct StillCover {
    glm::ivec2 from;
    glm::ivec2 to;
    std::int32_t place = 0;
    std::int32_t lastPlace = 0;
  };
  std::vector<StillCover> stillCovers;
  /// For each cell, the latest places in this frame's order and the last's of the still covers over it, or -1.
  std::vector<std::int32_t> coverPlaces;
  std::vector<std::int32_t> coverLastPlaces;
  /// For each cell, which of its eight by eight blocks of pixels a solid shape drawn later covers.
  std::vector<std::uint64_t> hidden;
  /// For each shape, a bit for each rectangle it shows in.
  std::vector<std::uint32_t> showsIn;
  /// Of a rectangle's cuts across one axis: the steps and slopes of what the pieces draw, and for each line, what the
  /// piece up to it and the piece from it on draw.
  std::vector<long long> steps;
  std::vector<long long> slopes;
  std::vector<long long> backSteps;
  std::vector<long long> backSlopes;
  std::vector<long long> ahead;
  std::vector<long long> behind;
  /// For each rectangle and then each shape, the cells around where it shows there.
  std::vector<PixelRect> seen;
  std::size_t drawnFrom = 0;
  /// Around all that the shapes before `drawnFrom` draw.
  PixelRect copiedBounds;
  std::vector<PixelRect> copies;
  std::vector<PixelRect> clears;
  /// Of one rectangle: the parts to copy in, or to clear.
  struct Piece {
    PixelRect rect;
    bool copied = false;
  };
  std::vector<Piece> pieces;
  Split split;
  std::vector<long long> savings;
  std::vector<std::uint16_t> stillCover;
  std::vector<std::uint8_t> stillChanged;
  std::vector<double> meanSavings;
};

}  // namespace tavrin
