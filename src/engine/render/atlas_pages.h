#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/atlas_preloads.h"
#include "engine/render/draw_list.h"
#include "engine/render/page_bands.h"
#include "platform/window/window.h"

namespace tavrin {

/// The baked scale, in percent, that is sharp on a screen of that size and no larger than it must be.
int ArtPercentFor(Vector2Int screenSize);
/// The fewest top rows of a page `rows` tall that hold its `needed` top rows: the page, or a half or a quarter of it
/// and so on, so that each texture coordinate, scaled by a power of two, lands on the very texel that it would have.
int RowsToHold(int rows, int needed);

/// Keeps on the graphics card the atlas pages that frames draw with, each as one texture of the page's top rows: as
/// far down as drawing has reached, written only in the bands of rows that are drawn. What has long been undrawn is
/// let go as a texture: a whole page, or the lower part of one, which is then held in a smaller texture.
class AtlasPages final {
 public:
  /// How long a page, or the lower part of one, is kept undrawn.
  static constexpr double kSecondsToKeepUnused = 20;

  explicit AtlasPages(Window& window) : window(window), preloader(window) {}

  /// Call it when the frame is built and before it is drawn. It also brings in a piece of a preloaded page, or holds
  /// a page that has long been drawn only in part in less, unless the frame before gave its spare time to that.
  void Update();
  /// Between a frame drawn and its time to be shown: brings preloaded pages in and shrinks unused ones, a piece at a
  /// time, while `seconds` are left, and at least one piece where the pieces have waited too long for spare time.
  void UseSpareTime(double seconds);
  /// Call it for each batch of the frame before any is drawn: of a page that is not preloaded, only the bands that the
  /// frame samples are written, all at once.
  void Want(const Batch& batch);
  /// Null for a page that could not be loaded. `reach` is how far down the page, as a share of its height from the
  /// top, what is drawn with it samples: the page grows when it reaches further. Without a `Want` for the page in this
  /// frame, all its rows down to `reach` are wanted.
  const GpuTexture* Find(int page, float reach = 1);
  bool Holds(int page) const { return pages.contains(page); }

 private:
  struct Page {
    std::optional<GpuTexture> texture;
    double lastUse = 0;
    /// It could not be loaded, or not further down than it is, and is not tried again.
    bool failed = false;
    PageBands bands;
  };

  /// The rows of the page at the art's scale.
  int RowsOf(int page) const;
  /// Makes its texture anew, holding at least its `needed` top rows, of which only the `bands` are written; or all of
  /// them, for a page that was to be preloaded. The old one is kept if that fails.
  Page& Load(int index, int needed, const PageBands::Set& bands);
  const std::filesystem::path& FileOf(int page) const;
  /// The rows that a page's texture would hold once its lower rows long undrawn are let go, or its rows now where it
  /// has none such or cannot be held in fewer.
  int RowsToKeep(int index, const Page& page, double now) const;
  /// Holds the lower rows of one page that have long been undrawn no more. False if none had such rows.
  bool ShrinkOne(double now);
  /// Whether a piece of a preloaded page, or a page to shrink, waits for time.
  bool Waiting(double now) const;
  /// A piece of a preloaded page brought in, of `piecePixels`, or else one page shrunk. False if there was nothing to
  /// do.
  bool StepAside(double now, int piecePixels = AtlasPreloader::kPiecePixels);

  Window& window;
  AtlasPreloader preloader;
  std::map<int, Page> pages;
  /// Of this frame, by page.
  std::vector<PageBands::Set> wanted;
  int percent = 0;
  /// Whether the spare time of the last frame was given.
  bool hadSpareTime = false;
  /// Frames since a piece was last done, or since one waited, for a window that never has time to spare.
  int framesWithout = 0;
  /// What the last piece of a page coming in took, and the last that began a page or made one anew, in seconds.
  double lastPiece = 0;
  double lastStart = 0;
};

}  // namespace tavrin
