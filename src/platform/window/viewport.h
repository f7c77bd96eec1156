#pragma once

#include <glm/glm.hpp>

namespace tavrin {

/// The portrait part of a window that the game sees as its screen. The rest of the window is bars.
struct Viewport {
  /// The longest side of the drawing, in pixels, however large the window is made: `--size` takes no more, a window
  /// resized beyond it is given back this size, and meanwhile the viewport stays within it.
  static constexpr int kLargestSide = 8192;

  /// Window pixels from the window's top left to the viewport's.
  glm::ivec2 offset;
  glm::ivec2 size;

  /// The largest centred viewport between 9:21 and 3:4, with no side above `kLargestSide`.
  static Viewport Fit(glm::ivec2 windowSize);
  /// `size` with no side above `kLargestSide`.
  static glm::ivec2 Bound(glm::ivec2 size) { return glm::min(size, glm::ivec2(kLargestSide)); }

  /// Window pixels run from the window's top left, screen pixels from the viewport's bottom left.
  glm::vec2 WindowToScreen(glm::vec2 point) const;
  glm::vec2 ScreenToWindow(glm::vec2 point) const;
};

}  // namespace tavrin
