#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  /// Null for plain colour, and for a texture that could not be made or was never drawn into. `reach` is how far down
  /// an atlas page, as a share of its height from the top, what is drawn with it samples: a page that is not preloaded
  /// is held only as far down as its drawing has reached, and grows when it reaches further.
  const GpuTexture* Find(TextureId id, float reach = 1);
  GpuTexture& Target(TextureId id, Vector2Int size);
  /// Whether it is on the graphics card now.
  bool Holds(TextureId id) const { return entries.contains(id); }

 private:
  struct Entry {
    std::optional<GpuTexture> texture;
    std::int64_t lastUse = 0;
    /// Its page could not be loaded, or not further down than it is, and is not tried again.
    bool failed = false;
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

  Window& window;
  std::map<TextureId, Entry> entries;
  std::optional<Incoming> incoming;
  std::vector<Rgba> glyphTexels;
  std::int64_t frame = 0;
  int percent = 0;
};

}  // namespace tavrin
