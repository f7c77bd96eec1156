#pragma once

#include <array>
#include <bitset>
#include <filesystem>

#include "engine/render/draw_list.h"
#include "platform/window/gpu_texture.h"

namespace tavrin {

/// Of one atlas page's texture, which bands of rows it holds, written from the page's file only where they are drawn,
/// and when each was last drawn.
class PageBands final {
 public:
  /// Rows are written in bands of this many, from the top.
  static constexpr int kRows = 32;
  /// Enough for the tallest page at the largest scale.
  static constexpr int kMost = 256;
  using Set = std::bitset<kMost>;

  /// Whether a page of that many rows fits in the bands.
  static constexpr bool Fits(int rows) { return rows <= kRows * kMost; }
  /// Those that the batch's shapes sample of a page `rows` tall, with the rows on either side that smooth sampling
  /// reads.
  static Set SampledBy(const Batch& batch, int rows);
  /// All from the top down to `reach`, a share of the page's height, and the row under it.
  static Set DownTo(float reach, int rows);
  static Set All() { return Set().set(); }

  const Set& Written() const { return written; }
  /// Writes the `bands` that are not written yet from `file`, the page's pixels, into `texture`, which holds the page's
  /// top rows. Throws if the file cannot be read.
  void Write(GpuTexture& texture, const std::filesystem::path& file, const Set& bands);
  /// Marks them all written without writing them, for a texture that was filled whole.
  void WrittenWhole(double now);
  /// For a new texture, that holds none of them; when each was drawn is kept.
  void WrittenNone() { written.reset(); }
  void Drawn(const Set& bands, double now);
  /// Of the bands drawn after `since`, the rows from the top that hold them all; 0 if none were.
  int RowsDrawnSince(double since, int rows) const;

 private:
  Set written;
  std::array<double, kMost> lastDrawn{};
};

}  // namespace tavrin
