#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/window/draw_costs.h"
#include "platform/window/gpu_texture.h"
#include "platform/window/kept_picture.h"
#include "platform/window/viewport.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tavrin {

struct WindowOptions {
  std::string title;
  /// Without it, the largest 9:16 window that sits well on the display.
  std::optional<glm::ivec2> size;
  /// Needs no display and shows nothing; its pixels can be read.
  bool offscreen = false;
  /// Its pixels, as the build draws them into `icon.pixels`.
  std::filesystem::path icon;
  /// Keeps the picture of each frame for the next to draw over: a real window where the driver promises that showing it
  /// leaves it as it was, and otherwise on a canvas of its own that each frame copies onto the screen; an offscreen
  /// one, which is never shown, where it is. Without it, or where the environment sets `TAVRIN_DRAW_WHOLE_FRAMES`, or
  /// where neither can be had, each frame is drawn whole.
  bool keepPicture = true;
  /// Called once the video system has started, before the window and its renderer are made, which take most of the
  /// time that opening takes: what can go on beside them begins here. A thread that runs while the video system starts
  /// makes that start about twice as long on X11, which reads its files there a character at a time, through the C
  /// library's streams, which take a lock for each once the process has a second thread.
  std::function<void()> opening;
};

/// Rows from the top.
struct Bitmap {
  glm::ivec2 size;
  std::vector<Rgba> pixels;

  Rgba At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }
  /// Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

/// The process's one resizable window, and the drawing of triangles in it.
class Window final {
 public:
  /// Of an offscreen window that is given none.
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  /// Throws an error of one line if there is no display.
  explicit Window(const WindowOptions& options);

  /// On a dense display there are more of these than the window has points.
  glm::ivec2 PixelSize() const;

  /// Whether the picture drawn in a frame is still there to draw over in the next, and how (see `KeptPicture`). Ask it
  /// before drawing a frame: when the window has changed its size, the driver is asked again, and a canvas is made anew
  /// that holds nothing yet.
  bool KeepsPicture();
  /// As the last `KeepsPicture` found it.
  KeptPicture::Way KeepsPictureBy() const { return way; }
  /// What drawing costs in it, for the choices of what to draw again.
  const DrawCosts& Costs() const { return costs; }
  /// Clears the window, or a copy of it, and draws on it in `viewport` from here on.
  void BeginScreen(const Viewport& viewport, Rgba background, GpuTexture* copy = nullptr);
  /// Clears only `parts` of the window, or of a copy of it, in pixels of the viewport from its top left, in one draw
  /// call, and draws on it in `viewport` from here on.
  void BeginScreen(const Viewport& viewport, Rgba background, std::span<const PixelRect> parts,
                   GpuTexture* copy = nullptr);
  /// Puts `parts` of `copy` on the window unchanged, in one draw call, and draws in `viewport` from here on.
  void BeginScreen(const Viewport& viewport, const GpuTexture& copy, std::span<const PixelRect> parts);
  /// Draws only inside `part` of the viewport from here on.
  void ClipTo(const PixelRect& part);
  /// Clears `target`, and draws on it from here on.
  void BeginTarget(GpuTexture& target, Rgba background);
  /// Without a texture, in the vertices' plain colours.
  void DrawTriangles(const GpuTexture* texture, std::span<const PixelVertex> vertices, std::span<const int> indices);

  /// Those issued so far: triangles and filled rectangles.
  int DrawCalls() const { return drawCalls; }

  /// The picture as drawn so far, bars included. Call it before `Present`.
  Bitmap ReadPixels();
  /// Has all that was drawn put in the picture before it returns, the canvas copied onto the screen included, so that
  /// `Present` only hands the picture on: where the graphics driver draws on threads of its own, showing a picture
  /// that is still being drawn would wait for the drawing too, for as long as it still takes.
  void Finish();
  /// Whether anything has been drawn on the window, or its canvas, since it was last shown.
  bool DrawnSinceShown() const { return drawnSinceShown; }
  /// Shows the picture, and waits for the display's refresh where it can. The second also gives the window its icon.
  /// An offscreen window only has its drawing done.
  void Present();

 private:
  friend class GpuTexture;

  struct VideoSystem {
    VideoSystem(bool offscreen, bool keepPicture);
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  /// Decides again how the picture is kept, at the window's present size.
  void AskHowPictureIsKept();
  void SetColor(Rgba color);
  void FillRect();
  void Aim(const Viewport& viewport, GpuTexture* copy);
  /// Puts all of the canvas on the screen, pixel for pixel, once for each picture drawn on it.
  void ShowCanvas();
  /// Two triangles for each part, in one draw call that sets the pixels rather than blending.
  void DrawParts(const GpuTexture* texture, const Viewport& viewport, Rgba color, std::span<const PixelRect> parts);

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  bool offscreen = false;
  bool wantsKept = false;
  bool hasTargets = false;
  KeptPicture::Way way = KeptPicture::Way::None;
  /// The size of the window when the driver was last asked.
  glm::ivec2 askedAt{-1, -1};
  /// What the window draws on in its screen's place, where it keeps its picture on one. After the renderer, which it
  /// must go before.
  std::optional<GpuTexture> canvas;
  /// Whether the screen shows all that was drawn on the canvas.
  bool canvasShown = false;
  DrawCosts costs;
  std::vector<PixelVertex> clearVertices;
  std::vector<int> clearIndices;
  /// Texture coordinates moved for a texture that holds only the top of its picture.
  std::vector<glm::vec2> movedUvs;
  void (*finish)() = nullptr;
  /// Until the second picture has been shown.
  std::filesystem::path icon;
  int drawCalls = 0;
  bool drawnSinceShown = false;
  bool shownBefore = false;
};

}  // namespace tavrin
