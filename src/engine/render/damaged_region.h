#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/cell_grid.h"
#include "engine/render/occlusion.h"
#include "engine/render/shape_comparison.h"
#include "engine/render/solid_parts.h"

namespace tavrin {

/// The damaged region: the few rectangles around all that a frame's changes touch, which are drawn again.
///
/// Each changed shape, of this frame or gone from the last, marks the cells of the grid under its bounds, except those
/// that a large solid part of an unchanged shape drawn after it in both frames covers whole. The groups of marked
/// cells that touch, at sides or corners, are found by flood fill; each gives the rectangle around it. Rectangles
/// whose joint rectangle adds little are merged, greedily, until they are few and none overlap.
class DamagedRegion final {
 public:
  /// More groups than this are scattered all over, and are drawn as one.
  static constexpr int kMostGroups = 48;

  /// Marks the changes that `shapes` found over a picture of `size`, and gathers them into rectangles; false where
  /// they are too scattered for that.
  bool Find(const ShapeComparison& shapes, SolidParts& parts, Vector2Int size);
  /// All of a picture of `size`, as one rectangle, with no cell marked.
  void SetWhole(Vector2Int size);

  Vector2Int Size() const { return size; }
  const CellGrid& Grid() const { return grid; }
  /// Whether a change marked the cell.
  bool IsMarked(int x, int y) const { return marks[grid.Index(x, y)] != 0; }
  std::vector<PixelRect>& Rects() { return rects; }
  std::span<const PixelRect> Rects() const { return rects; }

  /// Merges the two rectangles whose merging adds the fewest pixels.
  void MergeCheapest();
  /// Merges those that overlap, so that each pixel is cleared once and drawn once.
  void MergeOverlapping();

 private:
  /// A solid part of a shape that stands still, the cells that it covers whole, and its places in this frame's order
  /// and the last's.
  struct StillCover {
    glm::ivec2 from;
    glm::ivec2 to;
    std::int32_t place = 0;
    std::int32_t lastPlace = 0;
  };

  /// Marks the cells of `bounds`, but for those that a solid shape standing still hides, where it is drawn after the
  /// shape in this frame's order, past `place`, or in the last frame's, past `lastPlace`: nothing under it shows.
  void Mark(const PixelRect& bounds, std::int32_t place, std::int32_t lastPlace);
  /// Of the shapes that are the same as in the last frame, where the large ones are solid.
  void FindStillCovers(const ShapeComparison& shapes, SolidParts& parts);
  /// The groups of marked cells that touch, each as the rectangle around it; false past `kMostGroups`.
  bool GatherGroups();
  void MergeCheap();

  Vector2Int size{};
  CellGrid grid;
  std::vector<std::uint8_t> marks;
  std::vector<std::int32_t> stack;
  std::vector<PixelRect> rects;
  std::vector<StillCover> stillCovers;
  /// Of the still covers drawn after the shape being marked, those over its cells.
  std::vector<StillCover> overCells;
};

}  // namespace tavrin
