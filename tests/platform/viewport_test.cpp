/*
 * Checks how a viewport is fitted and centred in a window, and how points convert between the two.
 */
#include "platform/window/viewport.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(Viewport, IsTheLargestPortraitThatFits) {
  // The width is at most 3/4 of the height and the height at most 7/3 of the width: 1920x1080
  // gives 810x1080, offset (1920 - 810) / 2 = 555. Sizes stop at 6144x8192, and an empty window
  // still gives 1x1.
  const struct {
    glm::ivec2 window, offset, size;
  } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
               {{1920, 1080}, {555, 0}, {810, 1080}},
               {{300, 1000}, {0, 150}, {300, 700}},
               {{0, 0}, {0, 0}, {1, 1}},
               {{16384, 16384}, {5120, 4096}, {6144, 8192}},
               {{20000, 3000}, {8875, 0}, {2250, 3000}},
               {{8192, 30000}, {1024, 10904}, {6144, 8192}}};
  for (const auto& [window, offset, size] : cases) {
    const Viewport viewport = Viewport::Fit(window);
    EXPECT_EQ(viewport.offset, offset) << window.x << "x" << window.y;
    EXPECT_EQ(viewport.size, size) << window.x << "x" << window.y;
  }
}

TEST(Viewport, ScreenPointsRunFromItsBottomLeft) {
  // Window y runs down and screen y up: the lower edge is at 150 + 700 = 850, and 850 - 830 = 20.
  EXPECT_EQ(Viewport::Fit({300, 1000}).WindowToScreen({10, 830}), glm::vec2(10, 20));
  EXPECT_EQ(Viewport::Fit({1920, 1080}).ScreenToWindow({10, 20}), glm::vec2(565, 1060));
}

}  // namespace
}  // namespace tavrin
