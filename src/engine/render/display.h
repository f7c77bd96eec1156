#pragma once

#include <optional>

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

  /// Draws the run as it stands, and shows that.
  void Draw();
  /// Draws the run as it stands, and returns the whole window's pixels.
  Bitmap Capture();
  /// Of the last draw or capture.
  int DrawCallCount() const { return builder.DrawCallCount(); }

 private:
  void Open();
  void Paint();

  WindowOptions options;
  FrameBuilder builder;
  std::optional<Window> window;
  std::optional<TextureStore> textures;
};

}  // namespace tavrin
