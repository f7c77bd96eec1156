#include "platform/window/viewport.h"

#include <algorithm>

namespace tavrin {

// Fits a centred portrait area and converts points: 1920x1080 gives 810x1080 at offset 555,0, and
// 300x1000 gives 300x700 at 0,150.
Viewport Viewport::Fit(glm::ivec2 windowSize) {
  const glm::ivec2 window = glm::max(windowSize, 1);
  const glm::ivec2 room = Bound(window);
  const glm::ivec2 size(std::clamp(room.y * 3 / 4, 1, room.x), std::min(room.x * 21 / 9, room.y));
  return {(window - size) / 2, size};
}

// Flipping y is its own inverse, so both conversions share it.
glm::vec2 Viewport::WindowToScreen(glm::vec2 point) const { return {point.x - offset.x, offset.y + size.y - point.y}; }

glm::vec2 Viewport::ScreenToWindow(glm::vec2 point) const { return {point.x + offset.x, offset.y + size.y - point.y}; }

}  // namespace tavrin
