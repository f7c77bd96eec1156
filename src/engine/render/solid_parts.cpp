/*
 * Finds a shape's solid parts at the first request and remembers them as a range of one list
 * shared by the frame. Begin must come first in each frame: it turns the current results into the
 * last frame's and keeps views of its arguments, which have to outlive the calls to Of.
 */
#include "engine/render/solid_parts.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace tavrin {

void SolidParts::Begin(std::span<const Batch> frameBatches, std::span<const BatchCover> frameCovers,
                       std::span<const ComparedShape> frameShapes, const ShapeComparison* pairedBy) {
  std::swap(found, lastFound);
  std::swap(parts, lastParts);
  if (!pairedBy) lastFound.clear();
  batches = frameBatches;
  covers = frameCovers;
  shapes = frameShapes;
  compared = pairedBy;
  found.assign(shapes.size(), {});
  parts.clear();
}

std::span<const PixelRect> SolidParts::Of(std::size_t s) {
  Found& shape = found[s];
  if (!shape.known) {
    const std::uint32_t batch = shapes[s].batch;
    const std::size_t first = parts.size();
    if (batch < covers.size()) {
      const BatchCover& cover = covers[batch];
      const std::int32_t partner = compared ? compared->PartnerOf(s) : -1;
      // A partner that was not asked for last frame has no parts to copy. After Forget the last
      // list is empty, so the bound check fails too.
      if (partner >= 0 && partner < std::ssize(lastFound) && lastFound[partner].known &&
          lastFound[partner].Under(cover)) {
        const Found& last = lastFound[partner];
        parts.insert(parts.end(), lastParts.begin() + last.first, lastParts.begin() + last.first + last.count);
      } else {
        AddSolidParts(batches[batch], shapes[s].place, cover, parts);
      }
      shape.plain = cover.plain;
      shape.pictures = cover.pictures.data();
    }
    if (parts.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("A frame has more solid parts than can be numbered");
    shape.first = static_cast<std::uint32_t>(first);
    shape.count = static_cast<std::uint32_t>(parts.size() - first);
    shape.known = true;
  }
  // This points into the shared list, which a request for another shape may grow and move.
  return std::span(parts).subspan(shape.first, shape.count);
}

}  // namespace tavrin
