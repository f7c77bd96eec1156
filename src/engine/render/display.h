#pragma once

#include <optional>

#include "engine/render/damage.h"
#include "engine/render/frame_builder.h"
#include "engine/render/texture_store.h"
#include "platform/window/window.h"

namespace tavrin {

/// Shows the current run in a window. A real window opens at once; an offscreen one only when pixels are first wanted.
class Display final {
 public:
  /// Sets the screen's size. Throws if a real window is asked for and there is no display.
  explicit Display(WindowOptions options);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// In pixels.
  Vector2Int WindowSize() const;
  /// Maps between the window's pixels and the screen's.
  Viewport GetViewport() const { return Viewport::Fit(WindowSize()); }
  /// Makes the screen follow the window's size. Call it before each frame.
  void FitScreen();

  /// Draws the run as it stands, all but showing it, and waits until the drawing is done, so that `Show` only hands the
  /// picture on.
  void DrawUnshown();
  /// Whether the picture to show differs from the one shown last: false where the last draw found nothing to draw
  /// again on the window.
  bool DrewOnWindow() const { return window && window->DrawnSinceShown(); }
  /// After `DrawUnshown`, with `seconds` left before the picture is due: brings in there, a piece at a time, what no
  /// frame waits for (preloaded pages), rather than in the next frame's drawing.
  void UseSpareTime(double seconds);
  /// Shows what was drawn last.
  void Show();
  /// Draws the run as it stands, and returns the whole window's pixels.
  Bitmap Capture();
  /// Of the last draw or capture: those that the window was given.
  int DrawCallCount() const { return drawCalls; }
  /// Of the last draw or capture: the share of the screen's pixels that it drew again.
  double RedrawnShare() const { return damage.Share(); }
  /// Of the last draw or capture: the share of the screen's pixels that it copied in from the still shapes' picture.
  double CopiedShare() const;
  /// Of the screen, what a draw or capture blended or copied: for each part, the pixels there of the bounds of each
  /// shape, counted for each rectangle that it is drawn in.
  struct DrawnPixels {
    /// Drawn on the still shapes' picture, to bring it up to date or to add shapes to it.
    long long still = 0;
    /// Of those, the pixels of the shapes under the first one that changed in each rectangle of that picture: what it
    /// would not have drawn, had its end there been just before that shape.
    long long stillUnderChanges = 0;
    /// Copied in from that picture.
    long long copied = 0;
    /// Drawn on the window.
    long long window = 0;
  };
  /// Of the last draw or capture.
  DrawnPixels LastDrawnPixels() const;
  /// Draws all of the screen of the last draw or capture again, as if nothing of it had been kept, with every shape
  /// drawn afresh, and returns the whole window's pixels.
  Bitmap CaptureAllAgain();
  /// Of the screen's shapes in the order in which they are drawn, how many are drawn on a picture of their own and
  /// copied onto it from there.
  std::size_t StillShapes() const { return still ? stillEnd : 0; }

 private:
  void Open();
  void Paint();
  /// Draws again what changed since the last frame, where the window keeps it, leaving out what solid shapes hide;
  /// unless `fresh`, what is drawn first and stands still is copied from a picture of its own. Where `fresh`, every
  /// shape is drawn.
  void PaintScreen(const FrameBuilder::Pass& pass, bool fresh = false);
  /// Brings the picture of the still shapes up to date. False, having drawn nothing, where the shapes under its end
  /// are `Replaced`: then the end goes back to the first shape, and this frame draws them on the window.
  bool PaintStill(std::span<const Batch> batches, const Viewport& viewport, Rgba background);
  /// Of the still picture's last comparison: whether most of what lay under its end when it was last drawn is new, as
  /// where a screen came in the place of another, and more than a move of its end may draw is to be drawn on it again.
  /// Bringing the picture up to date and copying it in would then cost more than drawing those shapes on the window,
  /// and the end would go back over the next frames to where the new screen's still shapes end, drawing all under it
  /// again at each step.
  bool Replaced(Vector2Int size) const;
  /// Where the still shapes' end moved on, draws the shapes that it added over the picture of those before them, each
  /// once, in at most `drawCalls`; false, having drawn nothing, if they take more.
  bool AddToStill(std::span<const Batch> batches, int drawCalls);
  /// All of the shapes.
  void DrawShapes(std::span<const Batch> batches);
  /// What shows in each of the rectangles where `rects` found the picture changed; without the screen's first shape
  /// if the clear drew it.
  void DrawRects(const Damage& rects, std::span<const Batch> batches, bool clearedFirst = false);
  /// Moves the still shapes' end to where it saves the most, once it has done so for a while.
  void MoveStillEnd();

  WindowOptions options;
  FrameBuilder builder;
  Damage damage;
  Damage stillDamage;
  std::size_t stillEnd = 0;
  /// The end of the shapes that the still picture holds.
  std::size_t stillDrawnEnd = 0;
  bool stillKept = false;
  bool stillFailed = false;
  /// Moving the still shapes' end costs drawing again on their picture, so another end is taken once it saves more
  /// than that over this many frames, or over `framesToRepay` where the end has swung to and fro of late.
  static constexpr double kFramesToRepay = 30;
  double framesToRepay = kFramesToRepay;
  /// Of the end's last move: the frames since, which way it went, which can only be forward at first, and the place
  /// that it was on its way to.
  std::int64_t framesSinceMove = 0;
  bool lastMoveForward = true;
  std::size_t target = 0;
  /// For each batch of the screen, its texture, and the version of its pixels.
  std::vector<const GpuTexture*> shownTextures;
  std::vector<std::uint64_t> versions;
  std::vector<std::uint8_t> drawn;
  std::vector<Damage::Cover> covers;
  Vector2Int lastWindowSize{};
  Viewport lastViewport{};
  Rgba lastBackground{};
  /// Of the last frame; the screen's pass is the last.
  std::span<const FrameBuilder::Pass> passes;
  bool forget = true;
  int drawCalls = 0;
  std::optional<Window> window;
  std::optional<TextureStore> textures;
  /// What the screen's shapes before `stillEnd` draw, drawn as on the window, where the window keeps its picture and
  /// such a texture can be had. After the window, which it must go before.
  std::optional<GpuTexture> still;
  /// Of the last frame: what was drawn on `still`.
  DrawnPixels stillPixels;
};

}  // namespace tavrin
