#pragma once

#include "core/data/enum_names.h"

namespace tavrin {

/// A slot of the current theme: below `UI_START_INDEX` one of its gameplay colours, from there one of its UI colours.
enum class ColorPallet {
  Ribbon1Light,
  Ribbon2Light,
  Ribbon3Light,
  Ribbon4Light,
  Ribbon1Dark,
  Ribbon2Dark,
  Ribbon3Dark,
  Ribbon4Dark,
  Background,
  BackgroundShadow,
  Wall,
  EmptyBlock,
  DarkGrey,
  WeatherLight,
  WeatherDark,
  UI_MenuBackground = 100,
  UI_DarkGrey,
  UI_LightestGrey,
  UI_ButtonCompleted,
  UI_ProgressCompleted,
  UI_NotificationDot,
  UI_Gold,
  UI_Purple,
  UI_White,
};
TAVRIN_ENUM_NAMES(ColorPallet, Ribbon1Light, Ribbon2Light, Ribbon3Light, Ribbon4Light, Ribbon1Dark, Ribbon2Dark,
                  Ribbon3Dark, Ribbon4Dark, Background, BackgroundShadow, Wall, EmptyBlock, DarkGrey, WeatherLight,
                  WeatherDark, UI_MenuBackground, UI_DarkGrey, UI_LightestGrey, UI_ButtonCompleted,
                  UI_ProgressCompleted, UI_NotificationDot, UI_Gold, UI_Purple, UI_White)

inline constexpr int UI_START_INDEX = 100;

enum class RibbonColor { None = -1, White, Ribbon1, Ribbon2, Ribbon3, Ribbon4 };
TAVRIN_ENUM_NAMES(RibbonColor, None, White, Ribbon1, Ribbon2, Ribbon3, Ribbon4)

inline namespace RibbonColorExtensions {

/// Whether it is one of the four colours that a ribbon can have.
constexpr bool IsRibbonColor(RibbonColor color) {
  return color >= RibbonColor::Ribbon1 && color <= RibbonColor::Ribbon4;
}

constexpr ColorPallet ToLightColorPallet(RibbonColor ribbonColor) {
  return IsRibbonColor(ribbonColor) ? ColorPallet(static_cast<int>(ribbonColor) - 1) : ColorPallet::DarkGrey;
}
constexpr ColorPallet ToDarkColorPallet(RibbonColor ribbonColor) {
  return IsRibbonColor(ribbonColor) ? ColorPallet(static_cast<int>(ribbonColor) + 3) : ColorPallet::DarkGrey;
}

/// Steps through all values; `None` follows `Ribbon4`.
constexpr RibbonColor NextColor(RibbonColor gameColor) {
  return gameColor < RibbonColor::Ribbon4 ? RibbonColor(static_cast<int>(gameColor) + 1) : RibbonColor::None;
}
constexpr int Max() { return static_cast<int>(RibbonColor::Ribbon4); }

}  // namespace RibbonColorExtensions

}  // namespace tavrin
