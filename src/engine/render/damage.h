#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace tavrin {

/// Finds where a frame's picture may differ from the last one's, by comparing what the two draw shape by shape, in the
/// order in which they are drawn. A shape that the last frame drew too, with the same vertices, the same texture and
/// pixels, and in the same order among the others that were drawn again, leaves the pixels under it as they were; every
/// other one, old or new, changes those it covers. The changed pixels are gathered into a few rectangles. Once its
/// lists have grown it allocates nothing.
class Damage final {
 public:
  /// The rectangles beyond this many are merged.
  static constexpr int kMostRects = 6;

  /// The indices of the part of one batch that is to be drawn in a rectangle; none if `count` is 0.
  struct Span {
    int first = 0;
    int count = 0;
  };

  /// `versions` has a number for each batch that changes whenever the pixels of its texture do. Without `kept`, the
  /// last picture is gone, and all of this one must be drawn. Drawing the rectangles again takes one draw that clears
  /// them and one for each batch that shows in each, which is to come to at most `drawCalls`.
  void Compare(std::span<const Batch> batches, std::span<const std::uint64_t> versions, Vector2Int size, bool kept,
               int drawCalls);

  /// Of the last comparison: whether the whole picture is to be drawn again.
  bool IsWhole() const { return whole; }
  /// Otherwise, where to draw it again, in pixels from the top left; nowhere if nothing changed.
  std::span<const PixelRect> Rects() const { return rects; }
  /// What of the batch to draw in the rectangle of that index.
  Span InRect(std::size_t rect, std::size_t batch) const { return spans[rect * batchCount + batch]; }
  /// Of the pixels of the picture, those to be drawn again.
  double Share() const;

 private:
  struct Shape {
    std::uint64_t hash = 0;
    PixelRect bounds;
    std::uint32_t batch = 0;
    /// Among the shapes of its batch.
    std::uint32_t place = 0;
  };

  void Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions);
  /// Pairs each shape with one of the last frame's that is the same, keeping their order.
  void Match();
  void Mark(const PixelRect& bounds);
  /// The rectangles around the groups of marked cells.
  bool Gather();
  void MergeCheapest();
  /// Each pixel is cleared once and drawn once.
  void MergeOverlapping();
  /// Cuts one of the rectangles in two where that leaves out the most of what did not change, and gives its index and
  /// what it was. None if any cut would leave out little.
  std::optional<std::pair<std::size_t, PixelRect>> SplitEmptiest();
  /// The best cut of the rectangle in two, in cells, and how many cells it leaves out.
  std::pair<std::array<PixelRect, 2>, int> BestSplit(const PixelRect& rect);
  void MeasureSpans(std::span<const Batch> batches);
  int DrawCalls() const;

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
  std::vector<PixelRect> before;
  std::vector<PixelRect> after;
  std::vector<PixelRect> rects;
  std::vector<Span> spans;
};

}  // namespace tavrin
