/*
 * Turns a box's JSON entry into theme pointers and, when the box is opened, unlocks one random
 * theme that is still locked. `OpenBox` gets its candidates from `GetLockedThemes`, which reads
 * the unlock masks anew on each call, so themes gained elsewhere drop out. Neither of the two
 * reads the box's cost.
 */
#include "state/themes/gift_box_manager.h"

#include "core/random/array_helper.h"
#include "state/themes/theme_manager.h"
#include "state/themes/theme_unlocks.h"

namespace tavrin {

GiftBox GiftBox::FromJson(const JsonField& json) {
  GiftBox box{json["cost"].AtLeast(0), json["title"].As<std::string>(), json["bow"].As<std::string>(),
              json["base"].As<std::string>()};
  const ThemeDatabase& themes = ThemeDatabase::Get();
  for (const JsonField& name : json["colorThemes"].Items())
    box.colorThemes.push_back(&themes.ColorThemes().NamedBy(name));
  for (const JsonField& name : json["patternThemes"].Items())
    box.patternThemes.push_back(&themes.PatternTheme().NamedBy(name));
  return box;
}

std::vector<GiftBoxManager::UnlockedGiftParams> GiftBoxManager::GetLockedThemes(const GiftBox& box) {
  std::vector<UnlockedGiftParams> locked;
  const auto collect = [&locked](GiftType type, const auto& offered, const auto& kind, const BoolMask& owned) {
    for (const auto* theme : offered) {
      // The masks go by a theme's index in its manager, not in the box. A theme with a negative
      // index, or one beyond the mask's end, is left out.
      const int index = kind.FindIndex(*theme);
      if (index >= 0 && index < owned.Count() && !owned[index]) locked.push_back({type, index});
    }
  };
  collect(GiftType::RibbonColors, box.colorThemes, ThemeManager::ColorTheme(),
          ThemeUnlocks().colorThemeUnlocked.GetValue());
  collect(GiftType::RibbonPattern, box.patternThemes, ThemeManager::PatternTheme(),
          ThemeUnlocks().patternThemeUnlocked.GetValue());
  return locked;
}

bool GiftBoxManager::OpenBox(const GiftBox& box) {
  const auto locked = GetLockedThemes(box);
  // Nothing is recorded or signalled when the box has no more to give.
  if (locked.empty()) return false;
  const UnlockedGiftParams gift = Instance()->lastUnlockedGift = ArrayHelper::SelectRandom(locked);

  ThemeUnlockSettings& masks = ThemeUnlocks();
  const bool isColor = gift.giftType == GiftType::RibbonColors;
  (isColor ? masks.colorThemeUnlocked : masks.patternThemeUnlocked).Set(gift.giftIndex, true);
  (isColor ? masks.newColorThemeUnlocked : masks.newPatternThemeUnlocked).Set(gift.giftIndex, true);
  // Sent last, so that listeners find the masks and `lastUnlockedGift` up to date.
  OnGiftBoxOpened().Dispatch(gift);
  return true;
}

}  // namespace tavrin
