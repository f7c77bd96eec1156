#pragma once

#include <librsvg/rsvg.h>

#include <memory>
#include <vector>

#include "image.h"

namespace tavrin::bake {

/// One SVG file, with what its root element says. Lengths are its own pixels, from the top left.
class Picture final {
 public:
  /// Throws an error that names the file.
  explicit Picture(const std::filesystem::path& file);

  int Width() const { return width; }
  int Height() const { return height; }
  /// x and y.
  const std::vector<double>& Pivot() const { return pivot; }
  /// Left, top, right and bottom; empty unless it is a nine-slice.
  const std::vector<double>& Border() const { return border; }

  /// Draws `part` of it, stretched over an image of that size.
  Image Render(const Box& part, int imageWidth, int imageHeight) const;

 private:
  void ReadRoot(const std::string& svg);

  std::unique_ptr<RsvgHandle, void (*)(void*)> handle{nullptr, g_object_unref};
  int width = 0;
  int height = 0;
  std::vector<double> pivot;
  std::vector<double> border;
};

}  // namespace tavrin::bake
