#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/occlusion.h"
#include "engine/render/shape_comparison.h"
#include "engine/render/solid_parts.h"

namespace tavrin {

/// A frame of quads drawn into `list`, each a shape of its own, compared with the frame before it.
struct PlainQuadsFrame {
  /// Once the frame's quads are in the list: each of them plain and of the same texels as before.
  void Compare() {
    versions.assign(list.Batches().size(), 1);
    covers.assign(list.Batches().size(), {.plain = true});
    comparison.Advance();
    comparison.Describe(list.Batches(), versions);
    comparison.Match();
    parts.Begin(list.Batches(), covers, comparison.Shapes(), &comparison);
  }

  DrawList list;
  std::vector<std::uint64_t> versions;
  std::vector<BatchCover> covers;
  ShapeComparison comparison;
  SolidParts parts;
};

}  // namespace tavrin
