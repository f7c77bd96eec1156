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
  /// How long a texture made taller than its page, ahead of the glyphs that need it, is kept so while none come. Text
  /// that appears brings its glyphs within a second or so, as it grows to its size and comes to rest.
  static constexpr double kSecondsToKeepAhead = 5;

  explicit GlyphTextures(Window& window) : window(window) {}

  /// Brings the textures up to what `cache` holds, and lets go of those of pages that it let go of. Call it once a
  /// frame, before drawing. Throws if a texture cannot be made.
  void Update(const GlyphCache& cache);
  /// Between a frame drawn and its time to be shown, with `seconds` left, as the window's spare time: holds a page that
  /// its shelves nearly fill in a texture twice as tall, so that the frame that needs it does not wait for that; or
  /// one that was held so, and that no glyph has taken more of for `kSecondsToKeepAhead`, in its own rows again. Each
  /// only where it ends in time, by what making a texture took before. Throws if a texture cannot be made.
  void UseSpareTime(const GlyphCache& cache, double seconds);
  /// Null for a page that the cache does not have.
  const GpuTexture* Find(int page) const;

 private:
  struct Page {
    std::optional<GpuTexture> texture;
    std::uint64_t layout = 0;
    /// Of the page's `drawn`, those that the texture holds.
    std::size_t copied = 0;
    /// The rows in use when the texture was last made taller than the page, or its own height again, or when the page
    /// was laid out anew in the place of another, or since, while it is taller, the most: it is not made taller before
    /// more are.
    int rowsWhenResized = 0;
    /// When it was made taller than the page, or glyphs last took more of its rows while it was, in the run's real
    /// time.
    double aheadSince = 0;
  };

  /// Makes the texture of the page anew, `rows` tall, with all that can be drawn of the page; one of the same layout
  /// keeps its version. The old one goes first, so that a page that grows is never in memory twice.
  void Remake(const GlyphCache::Page& page, Page& held, int rows);
  /// Copies `area` of the page, whose rows past those that the page holds are clear.
  void Copy(const GlyphCache::Page& from, GpuTexture& texture, const PixelRect& area);

  Window& window;
  std::vector<Page> pages;
  std::vector<Rgba> texels;
  std::vector<PixelRect> areas;
  /// What making a texture, with the copy of what it holds, took the last time, in seconds per texel of its size.
  double secondsPerTexel = 0;
};

}  // namespace tavrin
