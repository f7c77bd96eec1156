#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/damaged_region.h"
#include "engine/render/occlusion.h"

namespace tavrin {

/// Cuts the damaged region's rectangles where a cut leaves out more drawing than its draw calls cost: across the
/// middle of a rectangle whose changes lie at two ends, or where solid shapes hide what is under them.
///
/// For a rectangle, a summed-area table (the sums of the cells above and to the left of each) of the clear and the
/// shapes drawn there gives what the pieces of any cut would draw, each at once; what they would draw where the shapes
/// show is found for every cut along an axis at once, from prefix sums of steps and slopes. The cut that leaves out
/// the most, of those the draw calls allow, is kept for each rectangle until the rectangle changes. In a large
/// rectangle a cut is weighed with the best cut of a piece after it, so that two cuts leave out a hole that the
/// changes lie all around, where the first alone leaves out little.
class RegionCuts final {
 public:
  /// One rectangle cut in two, the pixels of drawing that that leaves out, and the draw calls that it adds.
  struct Cut {
    std::size_t rect = 0;
    std::array<PixelRect, 2> pieces;
    long long saving = 0;
    int addedCalls = 0;
    /// How many more cells are marked on the line on one side of it than on the other, as at the edge of a hole.
    int contrast = 0;
  };

  /// Forgets the cuts found, for a region of `count` rectangles.
  void Reset(std::size_t count) { found.assign(count, 0); }
  /// The best cut of rectangle `rect` of the region, adding at most `callsLeft` draw calls, with what it and the cut
  /// of a piece after it that it was weighed with leave out; one that leaves out nothing if there is none. Kept until
  /// `Forget`.
  const Cut& Best(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, int callsLeft);
  /// Rectangle `rect` changed, and one was added after the others.
  void Forget(std::size_t rect);

 private:
  Cut Find(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, int callsLeft);
  /// The cuts of `area`, rectangle `rect` or a piece of it, into `candidates`, the one that leaves out the most first:
  /// those that leave out anything, or `everyCut`.
  void Search(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, const PixelRect& area,
              bool everyCut);
  /// Whether a cut that `Search` found adds at most `callsLeft` draw calls, which it notes.
  bool Allows(Cut& cut, const DrawnShapes& drawn, int callsLeft) const;
  /// Of every line of the cells from `from` up to `to` across each axis, how many of its cells are marked.
  void CountMarks(const DamagedRegion& region, glm::ivec2 from, glm::ivec2 to);
  /// The summed-area table of the clear and the shapes drawn in the cells from `from` up to `to`; the shapes drawn
  /// there go to `shownHere`, and the draw calls that they take now are returned.
  int SumCells(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, const PixelRect& area,
               glm::ivec2 from, glm::ivec2 to);
  /// The cells of the summed-area table in the cells of `cellRect`.
  long long Sum(const PixelRect& cellRect, glm::ivec2 from) const;
  /// The cuts between the lines of cells across `axis`, each with what it leaves out, into `candidates`.
  void AddCandidates(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, const PixelRect& area,
                     int axis, glm::ivec2 from, glm::ivec2 to, bool everyCut);
  /// Of the shapes shown in the rectangle, for each cut across the axis, what the pieces before and after it would
  /// draw, in cells, leaving out where none shows.
  void HiddenAlong(const DamagedRegion& region, const DrawnShapes& drawn, std::size_t rect, const PixelRect& area,
                   int axis, glm::ivec2 from, glm::ivec2 to);
  /// The draw calls that the pieces of the cut take, one for each run of shapes of a batch in each.
  int CallsOf(const Cut& cut, const DrawnShapes& drawn) const;

  /// For each rectangle, its best cut, and whether that is out of date.
  std::vector<Cut> cuts;
  std::vector<std::uint8_t> found;
  std::vector<Cut> candidates;
  /// The first cuts weighed with a cut after them.
  std::vector<Cut> firsts;
  /// The draw calls of the area of the last `Search`.
  int callsHere = 0;
  int stride = 0;
  std::vector<std::int64_t> table;
  /// Where the table is summed from: the shapes' marks at the corners of their cells, and their running sums down
  /// each column.
  std::vector<std::int64_t> cornerMarks;
  std::vector<std::int64_t> columnMarks;
  std::vector<std::uint32_t> shownHere;
  /// For each line of cells across a rectangle, the rectangle around its marks, and those around the lines up to it
  /// and from it on.
  std::vector<PixelRect> lineBounds;
  /// Of the last search of every cut, for each axis, the marked cells of each line across it.
  std::array<std::vector<int>, 2> marksAlong;
  /// The cells of the last search, and for each first cut's pieces, the most that a cut of it could leave out.
  glm::ivec2 searchedFrom{};
  glm::ivec2 searchedTo{};
  std::vector<long long> mostOfPieces;
  std::vector<PixelRect> before;
  std::vector<PixelRect> after;
  /// Of a rectangle's cuts across one axis: the steps and slopes of what the pieces draw, and for each line, what the
  /// piece up to it and the piece from it on draw.
  std::vector<long long> steps;
  std::vector<long long> slopes;
  std::vector<long long> backSteps;
  std::vector<long long> backSlopes;
  std::vector<long long> ahead;
  std::vector<long long> behind;
};

}  // namespace tavrin
