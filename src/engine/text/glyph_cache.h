#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "platform/window/triangles.h"

namespace tavrin {

/// One glyph at one size on screen.
struct GlyphKey {
  /// Sizes count in this share of a pixel.
  static constexpr float kStep = 0.25f;

  int face = 0;
  unsigned index = 0;
  int sizeSteps = 0;
  /// How far it is grown on every side, for an outline.
  int growthSteps = 0;

  friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphImage {
  /// `None` for a glyph without ink.
  TextureId texture;
  /// In ems from the pen.
  Rect bounds;
  Rect uv;
};

/// The run's glyph pictures, each drawn when it is first shown and kept on a few pages.
class GlyphCache final {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kSmallestHeight = 128;
  /// Larger text is stretched from this size.
  static constexpr float kLargestEm = 256;

  struct Page {
    /// A row of glyphs of about one height.
    struct Shelf {
      int top, height, used;
    };

    /// The rows that it holds so far, a power of two that grows as the shelves need it, up to `kPageSize`. Texture
    /// coordinates count as if it had them all: those of its texture are `kPageSize / height` times as far down.
    /// Without a graphics card the texture is in memory, and most screens fill only a part of a page.
    int height = kSmallestHeight;
    /// Of the rows that the shelves hold, and the one under them that the edges of their lowest glyphs blend with.
    std::vector<std::uint8_t> coverage;
    std::vector<Shelf> shelves;
    /// Where each glyph was drawn since the page was laid out, with the texels around them that their edges blend with,
    /// in texels from the top left, in the order they were drawn: whoever copies the page follows it.
    std::vector<PixelRect> drawn;
    /// Differs for each page laid out, in this cache or another: a page of another layout is copied anew.
    std::uint64_t layout = NextLayout();

    /// Those of the shelves, from the top. Texels further down are clear, and no glyph is drawn from them.
    int RowsInUse() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }

   private:
    static std::uint64_t NextLayout();
  };

  /// Glyphs not drawn for this long, in the run's real time, are let go, once the others would fit on three quarters of
  /// the rows held.
  static constexpr double kSecondsToKeepUnused = 20;

  /// Valid until the next `Trim` or `UseSpareTime`.
  const GlyphImage& Get(const GlyphKey& key);
  /// Forgets everything if too much has gathered. Now and then it looks whether the glyphs drawn of late would fit on
  /// three quarters of the rows held or fewer, and if so lets go of the others and moves these together: here, unless
  /// the frame before gave its spare time to `UseSpareTime`, which then makes the look. Call it between frames.
  void Trim();
  /// Between a frame drawn and its time to be shown, with `seconds` left, as the window's spare time: makes the look
  /// that is due, where one as long as the last still ends in time, or it has waited a few frames for that, so that no
  /// frame's drawing waits for it. True where it moved the glyphs together, and their pages are laid out anew.
  bool UseSpareTime(double seconds);

  /// `TextureId::index` counts in these.
  const std::vector<Page>& Pages() const { return pages; }

 private:
  struct Place {
    int page;
    Vector2Int corner;
  };

  struct Entry {
    GlyphImage image;
    /// In texels, margins included.
    Vector2Int size;
    double lastUse = 0;
  };

  /// Which shelves a glyph may go on: while glyphs are drawn, those of its own height, so that a shelf is not held up
  /// by a short glyph; when they are moved together, any that is tall enough.
  enum class ShelfFit { SameHeight, TallEnough };

  GlyphImage Rasterize(const GlyphKey& key, Vector2Int& texels);
  Place Reserve(Vector2Int size, ShelfFit fit);
  /// On a page of `shelves`, the corner for a glyph of `size`: on the first shelf that `fit` allows and that has room,
  /// or else on a new one under the others, which is added. None if the page has no room left for it.
  static std::optional<Vector2Int> PlaceOnPage(std::vector<Page::Shelf>& shelves, Vector2Int size, ShelfFit fit);
  /// Of the glyphs drawn in the last `kSecondsToKeepUnused`, those with ink, in the order that `Compact` lays them out.
  std::vector<GlyphKey> LayoutOrder() const;
  /// Makes the page tall enough for `rows`.
  void Heighten(int pageIndex, int rows);
  /// Whether the glyphs drawn in the last `kSecondsToKeepUnused`, laid out as `Compact` lays them, would fit on three
  /// quarters of the rows held.
  bool MostlyUnused() const;
  /// Keeps only those, on new pages, with the texels that they had.
  void Compact();
  /// Moves the glyphs together if `MostlyUnused`; true if it did.
  bool Look();

  std::map<GlyphKey, Entry> images;
  std::vector<Page> pages;
  std::size_t pagesToKeep = 2;
  bool justTrimmed = false;
  /// Counts the calls of `Trim`.
  std::int64_t frame = 0;
  bool lookDue = false;
  /// Whether the spare time of the last frame was given.
  bool hadSpareTime = false;
  /// Frames of spare time too short for the look that is due.
  int framesWaited = 0;
  /// What the last look took, in seconds.
  double lastLook = 0;
};

}  // namespace tavrin
