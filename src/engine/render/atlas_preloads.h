#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
/// Whether the page, by index, has been asked for by either and has not come in yet.
bool IsPreloadingPage(int index);

/// Brings in the pages asked for above, one at a time and a few milliseconds of it in each frame.
class AtlasPreloader final {
 public:
  /// A page that has come in whole, or that could not be loaded, when `texture` is empty.
  struct Arrival {
    int page;
    std::optional<GpuTexture> texture;
  };

  explicit AtlasPreloader(Window& window) : window(window) {}

  /// Of a page, the pixels of a piece in a frame's own drawing: a few milliseconds of work.
  static constexpr int kPiecePixels = 1 << 19;
  /// Of one in the time a frame leaves: smaller, so that the pieces fill that time more closely, and one that must be
  /// done in a frame with no time to spare lengthens it less.
  static constexpr int kSparePiecePixels = kPiecePixels / 4;

  /// Call it once a frame, or more often where there is time. Goes on with the page that is coming in, by a piece of
  /// `piecePixels`, or starts on the next that is asked for and that `held` says is not in yet, at `percent` of the
  /// art's scale. The first call does nothing, so that the first frame waits for nothing.
  std::optional<Arrival> Step(int percent, const std::function<bool(int page)>& held, int piecePixels = kPiecePixels);
  /// Brings in the rest of `page` at once, where it is the one coming in, as it is wanted whole now: what has come in
  /// of it is kept. Nothing where it is not coming in.
  std::optional<Arrival> Finish(int page);
  /// Stops bringing in any, as the art's scale changed.
  void Cancel() { incoming.reset(); }
  /// Whether a page is on its way in.
  bool Busy() const { return incoming.has_value(); }
  /// Whether a page is on its way in, or one that `held` says is not in yet is asked for.
  bool Waiting(const std::function<bool(int page)>& held) const;

 private:
  struct Incoming {
    int page;
    GpuTexture texture;
    TextureLoad load;
  };

  Window& window;
  std::optional<Incoming> incoming;
  int steps = 0;
};

}  // namespace tavrin
