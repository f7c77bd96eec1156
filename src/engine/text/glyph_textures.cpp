#include "engine/text/glyph_textures.h"

#include <algorithm>

namespace tavrin {

void GlyphTextures::Update(const GlyphCache& cache) {
  constexpr int kSide = GlyphCache::kPageSize;
  const std::vector<GlyphCache::Page>& from = cache.Pages();
  // Those of pages that the cache has let go go first, so that their memory is free for new ones.
  pages.resize(from.size());
  for (std::size_t index = 0; index < from.size(); ++index) {
    const GlyphCache::Page& page = from[index];
    Page& held = pages[index];
    areas.clear();
    if (!held.texture || held.layout != page.layout || held.texture->Size().y != page.height) {
      // The old one goes first, so that a page that grows is never in memory twice. Of the new one, only what can be
      // drawn is copied: the shelves, and the row under them that the edges of their lowest glyphs blend with.
      held.texture.reset();
      held.texture.emplace(window, Vector2Int(kSide, page.height)).TakeCoordinatesOf(kSide);
      held.layout = page.layout;
      areas.push_back({{0, 0}, {kSide, std::min(page.RowsInUse() + 1, page.height)}});
    } else {
      // The glyphs of a shelf come one after another, and are copied together.
      for (std::size_t next = held.copied; next < page.drawn.size(); ++next) {
        const PixelRect& drawn = page.drawn[next];
        if (!areas.empty() && areas.back().min.y == drawn.min.y && areas.back().max.x >= drawn.min.x) {
          areas.back() = areas.back().Union(drawn);
        } else {
          areas.push_back(drawn);
        }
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

void GlyphTextures::Copy(const GlyphCache::Page& from, GpuTexture& texture, const PixelRect& area) {
  constexpr int kSide = GlyphCache::kPageSize;
  constexpr int kStripRows = 32;
  const int width = area.max.x - area.min.x;
  for (int row = area.min.y; row < area.max.y; row += kStripRows) {
    const int rows = std::min(kStripRows, area.max.y - row);
    texels.resize(static_cast<std::size_t>(rows) * width, {255, 255, 255, 0});
    for (int y = 0; y < rows; ++y) {
      const std::uint8_t* coverage = &from.coverage[static_cast<std::size_t>(row + y) * kSide + area.min.x];
      for (int x = 0; x < width; ++x) texels[y * width + x][3] = coverage[x];
    }
    texture.Write({{area.min.x, row}, {area.max.x, row + rows}}, texels);
  }
}

const GpuTexture* GlyphTextures::Find(int page) const {
  return page < std::ssize(pages) && pages[page].texture ? &*pages[page].texture : nullptr;
}

}  // namespace tavrin
