#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "platform/window/window.h"

namespace tavrin {

/// Has the atlas loaded over the next frames, a page in each, so that no later frame waits for it. A page is otherwise
/// loaded when it is first drawn; either way it is dropped when it has long been unused. Needs no window.
void PreloadAtlas(std::string atlas);
/// Whether the atlas has been asked for and has not all come in yet.
bool IsPreloading(std::string_view atlas);
/// Has the one page that holds the sprite loaded as a preloaded atlas's are, for a picture that will show before long
/// among others that are already in. An unknown sprite is no error.
void PreloadPageOf(std::string_view sprite);

/// The baked scale, in percent, that is sharp on a screen of that size and no larger than it must be.
int ArtPercentFor(Vector2Int screenSize);

/// Keeps on the graphics card the textures that frames need.
class TextureStore final {
 public:
  explicit TextureStore(Window& window) : window(window) {}

  /// Call it when the frame is built and before it is drawn.
  void Update();
  /// Call it for each batch of the frame before any is drawn: of an atlas page that is not preloaded, only the rows
  /// that the frame samples are written, all at once, and rows that have long been unused are cleared again.
  void Want(const Batch& batch);
  /// Null for plain colour, and for a texture that could not be made or was never drawn into. `reach` is how far down
  /// an atlas page, as a share of its height from the top, what is drawn with it samples: a page that is not preloaded
  /// is held only as far down as its drawing has reached, and grows when it reaches further. Without a `Want` for the
  /// page in this frame, all its rows down to `reach` are wanted.
  const GpuTexture* Find(TextureId id, float reach = 1);
  GpuTexture& Target(TextureId id, Vector2Int size);
  /// Whether it is on the graphics card now.
  bool Holds(TextureId id) const { return entries.contains(id); }

 private:
  /// Rows of an atlas page are written and cleared in bands of this many, from the top.
  static constexpr int kBandRows = 32;
  /// Enough for the tallest page at the largest scale.
  static constexpr int kMostBands = 256;
  using Bands = std::bitset<kMostBands>;

  struct Entry {
    std::optional<GpuTexture> texture;
    std::int64_t lastUse = 0;
    /// Its page could not be loaded, or not further down than it is, and is not tried again.
    bool failed = false;
    /// Of an atlas page: the bands of rows written into its texture, and the frame in which each was last drawn.
    Bands written;
    std::array<std::int64_t, kMostBands> bandUse{};
  };
  /// A preloaded page that comes in over several frames.
  struct Incoming {
    TextureId id;
    GpuTexture texture;
    TextureLoad load;
  };

  void CopyNewGlyphs();
  void KeepPreloaded();
  /// Whether the page holds fewer rows than what is drawn with it needs.
  bool MustGrow(TextureId id, const Entry& entry, float reach) const;
  Entry& LoadPage(TextureId id, float reach);
  /// The rows of the page at the art's scale.
  int RowsOf(TextureId id) const;
  /// Those that the frame wants of the page, or else all down to `reach`.
  Bands WantedOf(TextureId id, float reach) const;
  void WriteBands(TextureId id, Entry& entry, const Bands& bands);
  /// Clears the bands of pages that have long been undrawn, where that gives their memory back.
  void ClearUnusedBands();

  Window& window;
  std::map<TextureId, Entry> entries;
  std::optional<Incoming> incoming;
  std::vector<Rgba> glyphTexels;
  std::vector<Rgba> clearTexels;
  /// Of this frame, by page.
  std::vector<Bands> wanted;
  std::int64_t frame = 0;
  int percent = 0;
};

}  // namespace tavrin
