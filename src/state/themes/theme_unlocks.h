#pragma once

#include "core/scenes/singleton.h"
#include "core/settings/bool_mask.h"

namespace tavrin {

/// Brings the saved masks to their size, and gives the player the themes that are always theirs.
class UnlockedThemeInitializer final : public Component {
 public:
  static constexpr int SIZE = 128;

  void Init();
};

/// By a theme's place in the database: whether the player owns it, and whether they have yet to see it.
/// The masks have their full size from the start, since a merge with a saved one reaches only as far as they do.
struct ThemeUnlockSettings {
  BoolMaskGameSetting colorThemeUnlocked{BoolMask(UnlockedThemeInitializer::SIZE)};
  BoolMaskGameSetting patternThemeUnlocked{BoolMask(UnlockedThemeInitializer::SIZE)};
  BoolMaskGameSetting newColorThemeUnlocked{BoolMask(UnlockedThemeInitializer::SIZE)};
  BoolMaskGameSetting newPatternThemeUnlocked{BoolMask(UnlockedThemeInitializer::SIZE)};
};

inline ThemeUnlockSettings& ThemeUnlocks() { return PerRun<ThemeUnlockSettings>(); }

}  // namespace tavrin
