#pragma once

#include <cmath>

#include "engine/render/screen.h"
#include "engine/run/run.h"

namespace tavrin {

/// A window has no size class as a phone's screen has, so its shape stands for one.
class TabletCheck final {
 public:
  /// Whether the screen was as wide as 10:16 when this was first asked.
  static bool IsTablet() { return PerRun<TabletCheck>().isTablet; }

  static float GetDiagonalSizeInInches() {
    return static_cast<float>(std::hypot(Screen::Width(), Screen::Height())) / kDotsPerInch;
  }

 private:
  /// What a desktop takes a pixel for.
  static constexpr float kDotsPerInch = 96;

  bool isTablet = Screen::Width() * 16 >= Screen::Height() * 10;
};

}  // namespace tavrin
