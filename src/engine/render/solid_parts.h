#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/occlusion.h"
#include "engine/render/shape_comparison.h"

namespace tavrin {

/// Where each of a frame's shapes hides what is under it, as `AddSolidParts` finds: found when first asked for, and
/// kept from frame to frame while the shape stays unchanged under the same cover, since its parts follow from its
/// vertices and its batch's cover alone. Once its lists have grown it allocates nothing.
class SolidParts final {
 public:
  /// This frame's `shapes` of `batches`, whose covers are `covers`. Where `compared` paired them with the last
  /// frame's, an unchanged shape takes the parts found for its partner; without it, all are found anew.
  void Begin(std::span<const Batch> batches, std::span<const BatchCover> covers, std::span<const ComparedShape> shapes,
             const ShapeComparison* compared);
  /// The solid parts of this frame's shape `s`, of the pixels whose centres are well inside where it hides what is
  /// under it.
  std::span<const PixelRect> Of(std::size_t s);
  /// The next frame's shapes are paired with others than these: none of theirs is kept.
  void Forget() { found.clear(); }

 private:
  /// Of one shape: where its parts lie among them all, once found, and the cover that they were found under.
  struct Found {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool known = false;
    bool plain = false;
    const SolidPicture* pictures = nullptr;

    bool Under(const BatchCover& cover) const { return plain == cover.plain && pictures == cover.pictures.data(); }
  };

  std::span<const Batch> batches;
  std::span<const BatchCover> covers;
  std::span<const ComparedShape> shapes;
  const ShapeComparison* compared = nullptr;
  std::vector<Found> found;
  std::vector<Found> lastFound;
  std::vector<PixelRect> parts;
  std::vector<PixelRect> lastParts;
};

}  // namespace tavrin
