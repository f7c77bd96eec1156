#include "engine/text/glyph_textures.h"

#include <algorithm>
#include <chrono>

#include "engine/time/time.h"

namespace tavrin {
namespace {

constexpr int kSide = GlyphCache::kPageSize;

}  // namespace

void GlyphTextures::Update(const GlyphCache& cache) {
  const std::vector<GlyphCache::Page>& from = cache.Pages();
  // Those of pages that the cache has let go go first, so that their memory is free for new ones.
  pages.resize(from.size());
  for (std::size_t index = 0; index < from.size(); ++index) {
    const GlyphCache::Page& page = from[index];
    Page& held = pages[index];
    if (!held.texture || held.layout != page.layout || held.texture->Size().y < page.height) {
      Remake(page, held, page.height);
      continue;
    }
    // In a texture taller than the page, the glyphs at the page's foot blend with the clear row under it.
    const bool taller = held.texture->Size().y > page.height;
    // The glyphs of a shelf come one after another, and are copied together.
    areas.clear();
    for (std::size_t next = held.copied; next < page.drawn.size(); ++next) {
      PixelRect drawn = page.drawn[next];
      if (taller && drawn.max.y == page.height) ++drawn.max.y;
      if (!areas.empty() && areas.back().min.y == drawn.min.y && areas.back().max.x >= drawn.min.x) {
        areas.back() = areas.back().Union(drawn);
      } else {
        areas.push_back(drawn);
      }
    }
    held.copied = page.drawn.size();
    for (const PixelRect& area : areas) Copy(page, *held.texture, area);
  }
  // A page copied anew takes strips of its whole width, and glyphs that come a few at a time far less: the room for a
  // page is given back until another is copied.
  constexpr std::size_t kLargestKeptBytes = 64 << 10;
  if (texels.capacity() * sizeof(Rgba) > kLargestKeptBytes) texels = {};
}

void GlyphTextures::UseSpareTime(const GlyphCache& cache, double seconds) {
  // A texture is made only where one made as the last was, for its size, still ends in time with this to spare.
  constexpr double kMargin = 1.5;
  // Three quarters of a page's rows in use are nearly full: the next few sizes of text will need more.
  constexpr int kNearlyFullQuarters = 3;
  const double now = Time::RealNow();
  const std::vector<GlyphCache::Page>& from = cache.Pages();
  for (std::size_t index = 0; index < std::min(from.size(), pages.size()); ++index) {
    const GlyphCache::Page& page = from[index];
    Page& held = pages[index];
    if (!held.texture || held.layout != page.layout) continue;
    const int rows = held.texture->Size().y;
    const int inUse = page.RowsInUse();
    int wanted = rows;
    if (rows > page.height) {
      // Glyphs that take more of its rows keep it so.
      if (inUse > held.rowsWhenResized) {
        held.rowsWhenResized = inUse;
        held.aheadSince = now;
      }
      if (now - held.aheadSince > kSecondsToKeepAhead) wanted = page.height;
    } else if (rows < kSide && inUse * 4 >= rows * kNearlyFullQuarters && inUse > held.rowsWhenResized) {
      wanted = 2 * rows;
    }
    if (wanted == rows || secondsPerTexel * kSide * wanted * kMargin > seconds) continue;
    Remake(page, held, wanted);
    held.rowsWhenResized = inUse;
    held.aheadSince = now;
    // One at a time.
    return;
  }
}

void GlyphTextures::Remake(const GlyphCache::Page& page, Page& held, int rows) {
  const auto from = std::chrono::steady_clock::now();
  // A page that grows keeps its glyphs where they were, and what was drawn with them is drawn the same.
  const bool same = held.texture && held.layout == page.layout;
  const std::uint64_t version = same ? held.texture->Version() : 0;
  // A page laid out anew in the place of another holds only glyphs drawn of late, moved together, and no new one: it
  // is held taller ahead only once more come to it. A page that the cache has just begun is one that glyphs come to.
  if (!same) held.rowsWhenResized = held.texture ? page.RowsInUse() : 0;
  held.texture.reset();
  held.texture.emplace(window, Vector2Int(kSide, rows)).TakeCoordinatesOf(kSide);
  if (same) held.texture->Succeed(version);
  held.layout = page.layout;
  held.copied = page.drawn.size();
  // Only what can be drawn is copied: the shelves, and the row under them that the edges of their lowest glyphs blend
  // with.
  Copy(page, *held.texture, {{0, 0}, {kSide, std::min(page.RowsInUse() + 1, rows)}});
  secondsPerTexel = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count() /
                    (static_cast<double>(kSide) * rows);
}

void GlyphTextures::Copy(const GlyphCache::Page& from, GpuTexture& texture, const PixelRect& area) {
  constexpr int kStripRows = 32;
  const int held = static_cast<int>(from.coverage.size() / kSide);
  const int width = area.max.x - area.min.x;
  for (int row = area.min.y; row < area.max.y; row += kStripRows) {
    const int rows = std::min(kStripRows, area.max.y - row);
    texels.resize(static_cast<std::size_t>(rows) * width, {255, 255, 255, 0});
    for (int y = 0; y < rows; ++y) {
      if (row + y >= held) {
        for (int x = 0; x < width; ++x) texels[y * width + x][3] = 0;
        continue;
      }
      const std::uint8_t* coverage = &from.coverage[static_cast<std::size_t>(row + y) * kSide + area.min.x];
      for (int x = 0; x < width; ++x) texels[y * width + x][3] = coverage[x];
    }
    // A glyph is drawn where none was, and the texels around it that the glyphs beside it blend with stay clear: no
    // texel that drawing has sampled changes.
    texture.Write({{area.min.x, row}, {area.max.x, row + rows}}, texels, GpuTexture::Written::Unsampled);
  }
}

const GpuTexture* GlyphTextures::Find(int page) const {
  return page < std::ssize(pages) && pages[page].texture ? &*pages[page].texture : nullptr;
}

}  // namespace tavrin
