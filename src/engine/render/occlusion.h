#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/atlas_index.h"
#include "engine/render/cell_grid.h"
#include "engine/render/shape_comparison.h"

namespace tavrin {

class SolidParts;

/// What of a batch's shapes hides all that is under it. A pixel drawn with full alpha, in the texture and in the vertex
/// colour, takes the colour drawn exactly.
struct BatchCover {
  /// Its shapes are of the plain vertex colour.
  bool plain = false;
  /// Otherwise, where its texture is solid.
  std::span<const SolidPicture> pictures;
};

/// Adds to `solids` the rectangles of pixels whose centres are well inside where shape `place` of the batch hides what
/// is under it: none unless it is an opaque quad, and of a textured one only its solid parts.
void AddSolidParts(const Batch& batch, std::size_t place, const BatchCover& cover, std::vector<PixelRect>& solids);

/// Of a cell `side` pixels wide, in eight blocks of whole pixels, the blocks inside the pixels from `from` up to `to`,
/// counted from the cell's first, or else those that they touch: bit `b` for block `b`.
std::uint8_t CellBlocks(int side, int from, int to, bool inside);

/// The occlusion stage: in each rectangle to draw again, which shapes show, being not hidden there by solid ones drawn
/// after them.
///
/// The shapes are visited from the front back. Each cell of the grid keeps a 64-bit mask of its eight by eight blocks
/// of pixels that a solid part drawn later covers whole; a shape shows in a rectangle where any block that it touches
/// there is not yet covered, and the rectangle of cells around where it shows is kept for the cuts. Since most shapes
/// show in the first cells looked at from each side, each line of cells is searched only from its ends. A shape that
/// shows nowhere in a rectangle hides nothing more there, as its solid parts lie within its bounds, all of whose
/// blocks are covered already; so only those that show hide anything. The shapes that show in each rectangle are
/// listed too, so that the stages after this one, and the pieces of a rectangle, look through those alone.
class Occlusion final {
 public:
  /// Rectangles are kept as bits of a word for each shape.
  static constexpr std::size_t kMostRects = 32;

  /// Takes the solid parts of the shapes that reach into the rectangles, and forgets all that was hidden.
  void FindSolids(SolidParts& parts, std::span<const ComparedShape> shapes, std::span<const PixelRect> rects,
                  const CellGrid& grid);
  /// For each rectangle of those bits, whose cells are not yet hidden, the shapes that show in it; the others stay as
  /// they were. `rects` must hold at most `kMostRects`. Where they are pieces, of whole cells, of rectangle `within`
  /// as last measured, only the shapes that showed there are looked for in them.
  void Measure(std::span<const ComparedShape> shapes, std::span<const PixelRect> rects, std::uint32_t which = ~0u,
               std::size_t within = kMostRects);
  /// Forgets what was hidden in the cells of `rect`, before it is measured again in pieces.
  void ClearHidden(const PixelRect& rect);
  /// Forgets all that was hidden, before the rectangles are measured again.
  void ClearHidden();

  /// Whether the shape shows in the rectangle.
  bool ShowsIn(std::size_t shape, std::size_t rect) const { return (showsIn[shape] >> rect & 1) != 0; }
  /// The rectangles that the shape shows in, as bits, the first rectangle's lowest, of the first `rectCount`.
  std::uint32_t ShownIn(std::size_t shape, std::size_t rectCount) const {
    return rectCount >= kMostRects ? showsIn[shape] : showsIn[shape] & ((std::uint32_t{1} << rectCount) - 1);
  }
  /// The shapes that show in the rectangle, in the order of drawing.
  std::span<const std::uint32_t> ShownShapes(std::size_t rect) const { return shown[rect]; }
  /// The cells around where it shows there.
  const PixelRect& SeenIn(std::size_t shape, std::size_t rect) const { return seen[rect * shapeCount + shape]; }
  /// Where the shape hides what is under it, in pixels.
  std::span<const PixelRect> SolidsOf(std::size_t shape) const {
    return std::span(solids).subspan(solidRanges[shape].first, solidRanges[shape].count);
  }

 private:
  struct Range {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  /// The cells of a rectangle of pixels, and of its first and last cells along each axis, the blocks inside it, or
  /// else those that it touches; all of them in between.
  struct CellSpan {
    glm::ivec2 from;
    glm::ivec2 to;
    std::array<std::array<std::uint8_t, 2>, 2> ends;

    /// Of the cell at `at` along the axis, those blocks.
    std::uint8_t Along(int at, int axis) const {
      return at == from[axis] ? ends[axis][0] : at == to[axis] - 1 ? ends[axis][1] : 0xFF;
    }
  };

  /// Of the cell, along one axis, the blocks inside the pixels from `from` up to `to`, or else those that they touch.
  std::uint8_t BlocksOf(int cell, int from, int to, bool inside) const;
  CellSpan SpanOf(const PixelRect& rect, bool inside) const;
  /// The rectangle of cells around where `part`, of a shape, shows: where it touches a block not yet hidden. Empty
  /// where it shows nowhere.
  PixelRect ShownCells(const PixelRect& part) const;
  /// Hides the blocks that `solid` covers whole.
  void Hide(const PixelRect& solid);

  CellGrid grid;
  /// `CellBlocks` of the grid's side, of the pixels inside a cell, those touched before those inside, and each by its
  /// first pixel and then its end.
  std::vector<std::uint8_t> cellBlocks;
  std::size_t shapeCount = 0;
  /// Of the pixels whose centres are well inside where a shape is solid, and each shape's of them: all within its
  /// bounds.
  std::vector<PixelRect> solids;
  std::vector<Range> solidRanges;
  /// For each cell, which of its eight by eight blocks of pixels a solid shape drawn later covers.
  std::vector<std::uint64_t> hidden;
  /// The cells around all that has been hidden since `hidden` was last cleared: only they need clearing again.
  glm::ivec2 hiddenFrom{};
  glm::ivec2 hiddenTo{};
  /// For each shape, a bit for each rectangle it shows in.
  std::vector<std::uint32_t> showsIn;
  /// For each rectangle and then each shape, the cells around where it shows there.
  std::vector<PixelRect> seen;
  /// For each rectangle, the shapes that show in it, in the order of drawing.
  std::array<std::vector<std::uint32_t>, kMostRects> shown;
  /// Those that showed in the rectangle whose pieces are being measured.
  std::vector<std::uint32_t> lookedFor;
};

/// Of a frame's shapes, those drawn again in each rectangle: shown there, from `from` on; those before it are copied
/// in.
struct DrawnShapes {
  std::span<const ComparedShape> shapes;
  const Occlusion* occlusion = nullptr;
  std::size_t from = 0;

  /// Those drawn again in the rectangle, in the order of drawing.
  std::span<const std::uint32_t> InRect(std::size_t rect) const {
    const std::span<const std::uint32_t> all = occlusion->ShownShapes(rect);
    return all.subspan(static_cast<std::size_t>(std::ranges::lower_bound(all, from) - all.begin()));
  }
};

}  // namespace tavrin
