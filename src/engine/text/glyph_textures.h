#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/glyph_cache.h"
#include "platform/window/window.h"

namespace tavrin {

/// The glyph cache's pages on the graphics card: each page's texture follows what the cache has drawn on the page,
/// copying only what is new.
class GlyphTextures final {
 public:
  explicit GlyphTextures(Window& window) : window(window) {}

  /// Brings the textures up to what `cache` holds, and lets go of those of pages that it let go of. Call it once a
  /// frame, before drawing. Throws if a texture cannot be made.
  void Update(const GlyphCache& cache);
  /// Null for a page that the cache does not have.
  const GpuTexture* Find(int page) const;

 private:
  struct Page {
    std::optional<GpuTexture> texture;
    std::uint64_t layout = 0;
    /// Of the page's `drawn`, those that the texture holds.
    std::size_t copied = 0;
  };

  void Copy(const GlyphCache::Page& from, GpuTexture& texture, const PixelRect& area);

  Window& window;
  std::vector<Page> pages;
  std::vector<Rgba> texels;
  std::vector<PixelRect> areas;
};

}  // namespace tavrin
