/*
 * Turns the texture coordinates that are drawn into bands of rows, and loads from the page's file
 * those that `written` lacks. Times stamped by `Drawn` let `RowsDrawnSince` tell how much of the
 * page's top is still in use. `rows` must be at least 1 and pass `Fits`, since setting a band past
 * `kMost` throws.
 */
#include "engine/render/page_bands.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

PageBands::Set PageBands::SampledBy(const Batch& batch, int rows) {
  Set bands;
  const float scale = static_cast<float>(rows);
  for (std::size_t s = 0; s < batch.shapes.size(); ++s) {
    const int from = batch.shapes[s].vertex;
    const int end = s + 1 < batch.shapes.size() ? batch.shapes[s + 1].vertex : static_cast<int>(batch.vertices.size());
    if (from >= end) continue;
    float low = batch.vertices[from].uv.y;
    float high = low;
    for (int v = from + 1; v < end; ++v) {
      low = std::min(low, batch.vertices[v].uv.y);
      high = std::max(high, batch.vertices[v].uv.y);
    }
    // Of 256 rows, coordinates from 0.25 to 0.5 give rows 63 to 129, so bands 1 to 4: the extra
    // row on each side brings in both outer bands.
    const int first = std::clamp(static_cast<int>(std::floor(low * scale)) - 1, 0, rows - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(high * scale)) + 1, 0, rows - 1);
    for (int band = first / kRows; band <= last / kRows; ++band) bands.set(band);
  }
  return bands;
}

PageBands::Set PageBands::DownTo(float reach, int rows) {
  Set bands;
  const int last = std::clamp(static_cast<int>(std::ceil(reach * static_cast<float>(rows))) + 1, 0, rows - 1);
  for (int band = 0; band <= last / kRows; ++band) bands.set(band);
  return bands;
}

void PageBands::Write(GpuTexture& texture, const std::filesystem::path& file, const Set& bands) {
  const Set missing = bands & ~written;
  if (missing.none()) return;
  TextureLoad load(file);
  // Some band is missing here, so the search stops at the lowest one down the page that is needed.
  int last = kMost - 1;
  while (last > 0 && !missing.test(last)) --last;
  // The file is unpacked from its start; the bands between are passed over.
  for (int band = 0; band <= last && load.Row() < texture.Size().y; ++band) {
    if (missing.test(band)) {
      // Nothing drawn has sampled a band before it is written: what was drawn with the texture stays as it was.
      load.Continue(texture, kRows, GpuTexture::Written::Unsampled);
    } else {
      load.Skip(texture, kRows);
    }
  }
  // Marked only after loading, so that a throw leaves them missing for the next call.
  written |= missing;
}

void PageBands::WrittenWhole(double now) {
  written.set();
  lastDrawn.fill(now);
}

void PageBands::Drawn(const Set& bands, double now) {
  for (int band = 0; band < kMost; ++band) {
    if (bands.test(band)) lastDrawn[band] = now;
  }
}

int PageBands::RowsDrawnSince(double since, int rows) const {
  for (int band = std::min(kMost, (rows + kRows - 1) / kRows) - 1; band >= 0; --band) {
    // `WrittenNone` keeps the times, so a recent time alone does not mean that the texture holds
    // the band.
    if (written.test(band) && lastDrawn[band] > since) return std::min(rows, (band + 1) * kRows);
  }
  return 0;
}

}  // namespace tavrin
