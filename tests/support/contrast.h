#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text_label.h"
#include "engine/render/screen.h"
#include "platform/window/window.h"

namespace tavrin {

/// The relative luminance of a pixel of the sRGB screen.
inline double Luminance(const Rgba& pixel) {
  const auto linear = [](std::uint8_t value) {
    const double share = value / 255.0;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(pixel[0]) + 0.7152 * linear(pixel[1]) + 0.0722 * linear(pixel[2]);
}

/// From 1, the same, to 21, black on white.
inline double ContrastRatio(const Rgba& a, const Rgba& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

/// Each text without a rim on the screen whose letters stand out from what lies behind them by less than `least`, as
/// "'text' 2.1:1". `capture` draws the screen as it stands. The texts are drawn once as they are and once clear: the
/// pixels that they change are their letters, and what the clear drawing has there lies behind them. A letter's
/// strength is that of the strongest quarter of its pixels, since the edges of each are blended by design. With
/// `canvas` named, only its texts are judged: those of a popup, over the dimmed screen.
template <class Capture>
std::vector<std::string> FaintTexts(Capture capture, std::string_view canvasName = {}, double least = 3) {
  struct Shown {
    TextLabel* label;
    Rect area;
    Color color;
  };
  std::vector<Shown> shown;
  const Vector2 screen(Screen::Size());
  for (const Canvas* canvas : CanvasSystem::ShownCanvases()) {
    if (!canvasName.empty() && canvas->GetObject().Name() != canvasName) continue;
    const Affine toScreen = canvas->WorldToScreen();
    canvas->ForEachRect([&](const UIRect& rect, const CanvasState& state) {
      auto* label = dynamic_cast<TextLabel*>(rect.GetGraphic());
      if (!label || !label->IsEnabled() || label->Text().empty() || label->Style().outlineWidth > 0) return;
      if (state.alpha * label->GetColor().a < 0.5f) return;
      Rect world = rect.WorldRect();
      if (state.clip) world = state.clip->Intersection(world);
      if (world.IsEmpty()) return;
      const Vector2 a = toScreen.Point(world.min), b = toScreen.Point(world.max);
      const Rect area = Rect{glm::min(a, b), glm::max(a, b)}.Intersection({{}, screen});
      if (area.Width() >= 2 && area.Height() >= 2) shown.push_back({label, area, label->GetColor()});
    });
  }
  const Bitmap with = capture();
  for (const Shown& each : shown) each.label->SetColor(each.color.WithAlpha(0));
  const Bitmap without = capture();
  for (const Shown& each : shown) each.label->SetColor(each.color);

  std::vector<std::string> faint;
  for (const Shown& each : shown) {
    std::vector<double> letters;
    // The bitmap's rows run down the screen.
    for (int y = static_cast<int>(each.area.min.y); y < static_cast<int>(each.area.max.y); ++y) {
      for (int x = static_cast<int>(each.area.min.x); x < static_cast<int>(each.area.max.x); ++x) {
        const int row = with.size.y - 1 - y;
        if (row < 0 || row >= with.size.y || x >= with.size.x) continue;
        const Rgba &drawn = with.At(x, row), &behind = without.At(x, row);
        int change = 0;
        for (int channel = 0; channel < 3; ++channel) change += std::abs(drawn[channel] - behind[channel]);
        if (change > 24) letters.push_back(ContrastRatio(drawn, behind));
      }
    }
    // Too few pixels to judge: a sliver at the screen's edge.
    if (letters.size() < 12) continue;
    std::ranges::sort(letters);
    const double strength = letters[letters.size() * 3 / 4];
    if (strength < least) faint.push_back(fmt::format("'{}' {:.1f}:1", each.label->Text(), strength));
  }
  return faint;
}

}  // namespace tavrin
