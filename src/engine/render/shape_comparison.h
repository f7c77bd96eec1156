#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace tavrin {

/// One shape of a draw list, as the comparison of frames knows it.
struct ComparedShape {
  /// Of its texture, the version of that texture's pixels, and every byte of its vertices.
  std::uint64_t hash = 0;
  /// The whole pixels that it can draw in, from the top left.
  PixelRect bounds;
  std::uint32_t batch = 0;
  /// Among the shapes of its batch.
  std::uint32_t place = 0;
};

/// The first stage of a frame's drawing: which of its shapes are the last frame's, unchanged, and in the same order
/// among those that are.
///
/// Each shape is hashed, and the k-th shape of a hash pairs with the last frame's k-th of that hash where their bounds
/// agree (a merge of the two lists sorted by hash). Of the pairs, those of the longest increasing subsequence of the
/// last frame's places, found by patience sorting in O(n log n), keep their order: they alone are unchanged. Every
/// other shape of either frame is a change. Once its lists have grown it allocates nothing.
class ShapeComparison final {
 public:
  /// Shape places, and the indices of partners, are held in 32 bits, signed where -1 means none.
  static constexpr std::size_t kMostShapes = INT32_MAX;

  /// Takes this frame's shapes, those before `end` in the order of drawing. `versions` has a number for each batch
  /// that changes whenever the pixels of its texture do. Throws `std::length_error` past `kMostShapes`.
  void Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions, std::size_t end = SIZE_MAX);
  /// Takes the shapes before `end` of those that `other` took, as `Describe` would of the same batches: of the same
  /// frame, where it took those at least.
  void DescribeFirst(const ShapeComparison& other, std::size_t end);
  /// Whether the shapes taken are all of those before `end`.
  bool Holds(std::size_t end) const { return describedEnd >= end; }
  /// Pairs this frame's shapes with the last's.
  void Match();
  /// This frame's shapes become the last frame's.
  void Advance();

  std::span<const ComparedShape> Shapes() const { return shapes; }
  std::span<const ComparedShape> LastShapes() const { return lastShapes; }
  /// After `Match`: whether this frame's shape `s` is one of the last frame's, unchanged.
  bool Unchanged(std::size_t s) const { return partners[s] >= 0; }
  /// The last frame's place of it, or -1.
  std::int32_t PartnerOf(std::size_t s) const { return partners[s]; }
  /// After `Match`: whether the last frame's shape `s` is gone, or changed.
  bool Gone(std::size_t s) const { return !lastMatched[s]; }
  /// After `Match`, of the places in the order of drawing, each just before a shape or after the last: the last frame's
  /// place that goes with this frame's `place`, and this frame's that goes with the last frame's `lastPlace`. A place
  /// just before an unchanged shape goes with the place just before its partner, and the end with the end; between
  /// two such, the places go with the other frame's one by one on from the first, as far as the second. Where nothing
  /// came or went, each place goes with itself.
  std::size_t LastPlaceOf(std::size_t place) const { return lastPlaces[std::min(place, lastPlaces.size() - 1)]; }
  std::size_t PlaceOfLast(std::size_t lastPlace) const { return places[std::min(lastPlace, places.size() - 1)]; }

 private:
  std::vector<ComparedShape> shapes;
  std::vector<ComparedShape> lastShapes;
  /// The end that the shapes were taken up to.
  std::size_t describedEnd = 0;
  /// Indices of the shapes, by hash and then by order.
  std::vector<std::uint32_t> sorted;
  std::vector<std::uint32_t> lastSorted;
  /// For each shape, the index of the last frame's that it is, or -1.
  std::vector<std::int32_t> partners;
  std::vector<std::uint8_t> lastMatched;
  /// For each place of this frame, the last frame's that goes with it, and the other way.
  std::vector<std::size_t> lastPlaces;
  std::vector<std::size_t> places;
  std::vector<std::int32_t> tails;
  std::vector<std::int32_t> links;
};

}  // namespace tavrin
