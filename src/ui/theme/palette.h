#pragma once

#include "core/game/colors.h"
#include "state/themes/theme.h"

namespace tavrin {

inline namespace ColorPalletsExtensions {

Theme GetCurrentTheme();
inline Theme ThemeManager_CurrentTheme() { return GetCurrentTheme(); }
/// The current theme's colour in the slot of that number. Throws `std::out_of_range` if it has none.
Color GetColor(int index);
inline Color ToColor(ColorPallet colorPallet) { return GetColor(static_cast<int>(colorPallet)); }

}  // namespace ColorPalletsExtensions

inline namespace RibbonColorExtensions {

inline Color GetLightColor(RibbonColor color) { return ToColor(ToLightColorPallet(color)); }
inline Color GetDarkColor(RibbonColor color) { return ToColor(ToDarkColorPallet(color)); }

}  // namespace RibbonColorExtensions

}  // namespace tavrin
