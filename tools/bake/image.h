#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tavrin::bake {

/// Pixels from the top left.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

/// RGBA with straight alpha, top row first.
class Image final {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Image(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// Around all that is not clear, with `margin` more where there is room. All of it, if it is all clear.
  Box InkBounds(int margin) const;
  /// The colour of every pixel, if they are all of one; none for an empty image.
  std::optional<Pixel> OneColor() const;
  /// Gives clear pixels the colour of their inked neighbours, so that filtering leaves no dark fringe.
  void Bleed();
  /// Copies `source` to (x, y) and repeats its edge for `gutter` pixels, so that filtering leaves no seam.
  void Paste(const Image& source, int x, int y, int gutter);
  /// The bare pixels, as one Zstandard frame: several times quicker to load than a PNG.
  void Save(const std::filesystem::path& file) const;

 private:
  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace tavrin::bake
