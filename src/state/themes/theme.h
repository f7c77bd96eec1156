#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace tavrin {

/// Two palettes: the board's and the interface's, each in the order of its `ColorPallet` slots.
struct ColorThemeConfig {
  std::span<const Color> GetGameplayColors() const { return gameplayColors; }
  std::span<const Color> GetUIColors() const { return uiColors; }
  /// White, to be tinted with one of its colours.
  Sprite GetPreviewSprite() const { return "ui/theme/swatch"; }

  std::string name;
  /// Which of the board's sceneries goes with it.
  std::string mood;
  std::vector<Color> gameplayColors;
  std::vector<Color> uiColors;
};

/// The pattern on the track, and faintly on the menus.
struct PatternThemeConfig {
  /// For a piece of track of the shape "straight", "turn" or "half".
  Sprite GetTrackSprite(std::string_view shape) const;
  Material GetRibbonFrontMaterial() const;
  Material GetRibbonBackMaterial() const;
  Material GetUIMaterial() const;
  Sprite GetPreviewSprite() const { return "ui/theme/" + name; }

  /// As its pictures are named.
  std::string name;
};

/// The look of the game. It points into the theme database.
struct Theme {
  bool IsEmpty() const { return !patternTheme || !colorTheme; }
  std::span<const Color> GetGameplayColors() const { return colorTheme->GetGameplayColors(); }
  std::span<const Color> GetUIColors() const { return colorTheme->GetUIColors(); }
  Material GetRibbonMaterial() const { return patternTheme->GetRibbonFrontMaterial(); }
  Material GetUIMaterial() const { return patternTheme->GetUIMaterial(); }

  const PatternThemeConfig* patternTheme = nullptr;
  const ColorThemeConfig* colorTheme = nullptr;
};

}  // namespace tavrin
