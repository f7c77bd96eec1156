/*
 * Rebuilds the four saved masks at full size and marks the free themes as owned, all through the
 * silent setters.
 */
#include "state/themes/theme_unlocks.h"

namespace tavrin {

void UnlockedThemeInitializer::Init() {
  ThemeUnlockSettings& masks = ThemeUnlocks();
  for (auto* mask : {&masks.colorThemeUnlocked, &masks.patternThemeUnlocked, &masks.newColorThemeUnlocked,
                     &masks.newPatternThemeUnlocked}) {
    BoolMask resized(SIZE);
    resized.Merge(mask->GetValue());
    mask->SetValueSilently(resized);
  }
  // This has to follow the loop, which replaces each mask's whole value.
  masks.colorThemeUnlocked.SetSilently(0, true);
  masks.colorThemeUnlocked.SetSilently(1, true);
  masks.patternThemeUnlocked.SetSilently(0, true);
}

}  // namespace tavrin
