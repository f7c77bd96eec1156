/*
 * Builds sprite paths and materials for a pattern theme; ribbon front, ribbon back and menus share
 * the straight piece and differ only in colour.
 */
#include "state/themes/theme.h"

#include <fmt/format.h>

namespace tavrin {

// A theme named "Dots" with the shape "turn" gives "board/pattern/Dots_turn".
Sprite PatternThemeConfig::GetTrackSprite(std::string_view shape) const {
  return fmt::format("board/pattern/{}_{}", name, shape);
}

Material PatternThemeConfig::GetRibbonFrontMaterial() const { return {.pattern = GetTrackSprite("straight")}; }

Material PatternThemeConfig::GetRibbonBackMaterial() const {
  return {.pattern = GetTrackSprite("straight"), .color = Color::Hex(0xB0B0B0)};
}

Material PatternThemeConfig::GetUIMaterial() const {
  return {.pattern = GetTrackSprite("straight"), .color = Color::White().WithAlpha(0.2f)};
}

}  // namespace tavrin
