#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace tavrin::bake {

/// Where a picture is sure to look solid, at every scale at which it is baked: each point of a solid pixel, at scale
/// 1, reads only pixels of full alpha under linear filtering. The game leaves out whatever such a part hides.
class SolidMap final {
 public:
  /// All solid, for a picture of that size at scale 1, until narrowed.
  SolidMap(int width, int height);

  /// Keeps solid only what is solid in `image` too, the picture at that scale.
  void Narrow(const Image& image, int percent);
  /// A few rectangles, at scale 1, that overlap one another and together cover most of what is solid, each at least
  /// `smallest` pixels in both directions.
  std::vector<Box> Rectangles(int smallest) const;

 private:
  bool IsSolid(int x, int y) const { return solid[static_cast<std::size_t>(y) * width + x] != 0; }

  int width;
  int height;
  std::vector<std::uint8_t> solid;
};

}  // namespace tavrin::bake
