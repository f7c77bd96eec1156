#pragma once

#include <glm/glm.hpp>

namespace tavrin {

/// The portrait part of a window that the game sees as its screen. The rest of the window is bars.
struct Viewport {
  /// Window pixels from the window's top left to the viewport's.
  glm::ivec2 offset;
  glm::ivec2 size;

  /// The largest centred viewport between 9:21 and 3:4.
  static Viewport Fit(glm::ivec2 windowSize);

  /// Window pixels run from the window's top left, screen pixels from the viewport's bottom left.
  glm::vec2 WindowToScreen(glm::vec2 point) const;
  glm::vec2 ScreenToWindow(glm::vec2 point) const;
};

}  // namespace tavrin
