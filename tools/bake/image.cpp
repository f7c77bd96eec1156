#include "image.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tavrin::bake {

Box Image::InkBounds(int margin) const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {0, 0, width, height};
  // On even pixels, so that the parts of one figure meet on the same grid at half scale.
  left = std::max(left - margin, 0) / 2 * 2;
  top = std::max(top - margin, 0) / 2 * 2;
  right = std::min((right + margin + 1) / 2 * 2, width);
  bottom = std::min((bottom + margin + 1) / 2 * 2, height);
  return {left, top, right - left, bottom - top};
}

std::optional<Image::Pixel> Image::OneColor() const {
  if (pixels.empty() || !std::ranges::all_of(pixels, [this](const Pixel& pixel) { return pixel == pixels.front(); }))
    return std::nullopt;
  return pixels.front();
}

void Image::Bleed() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[3] != 0) continue;
      Pixel strongest{};
      for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
          if (At(nearX, nearY)[3] > strongest[3]) strongest = At(nearX, nearY);
        }
      }
      At(x, y) = {strongest[0], strongest[1], strongest[2], 0};
    }
  }
}

void Image::Paste(const Image& source, int x, int y, int gutter) {
  for (int row = -gutter; row < source.height + gutter; ++row) {
    for (int column = -gutter; column < source.width + gutter; ++column) {
      At(x + column, y + row) =
          source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
    }
  }
}

void Image::Save(const std::filesystem::path& file) const {
  const std::size_t byteCount = pixels.size() * sizeof(Pixel);
  std::vector<char> packed(ZSTD_compressBound(byteCount));
  const std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  // The game unpacks a page a strip at a time, and holds as much of what came before as the window reaches back: at
  // a quarter of a mebibyte that is a few strips, where the default would be a large share of the page again. The
  // files grow by a few percent.
  constexpr int kWindowLog = 18;
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, ZSTD_CLEVEL_DEFAULT);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
  const std::size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), pixels.data(), byteCount);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  if (!std::ofstream(file, std::ios::binary).write(packed.data(), static_cast<std::streamsize>(size)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace tavrin::bake
