#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"

namespace tavrin {

/// Turns the run's cameras and renderers into batches. It needs no window, and a steady frame allocates nothing.
class FrameBuilder final {
 public:
  struct Pass {
    /// Of kind `None` for the screen.
    TextureId target;
    Color background;
    DrawList list;
  };

  /// A pass for each camera with a target, and last the screen's. Valid until the next call.
  std::span<const Pass> Build();
  /// Of the last frame built.
  int DrawCallCount() const;

 private:
  void ChooseCameras();
  /// The passes of the frame; `again` once more, after the first found that a held transform may not stay so.
  void BuildPasses(bool again);
  DrawList& BeginPass(TextureId target, Vector2Int size, Color background);
  void DrawStack(const Camera& base, DrawList& list);
  void DrawView(const Camera& camera, DrawList& list);

  DrawOrder order;
  std::span<Renderer* const> renderers;
  /// Those that draw on their own, by depth.
  std::vector<const Camera*> cameras;
  std::vector<Pass> passes;
  std::size_t passCount = 0;
  /// Whether this frame's lists come right after the last ones, which they may then draw some shapes as.
  bool follows = false;
  std::int64_t lastFrame = -1;
  bool drawingAgain = false;
};

}  // namespace tavrin
