/*
 * Looks colours up in the current theme by one running number: those below UI_START_INDEX are
 * gameplay colours, the rest UI colours counted from zero again.
 */
#include "ui/theme/palette.h"

#include "state/themes/theme_manager.h"

namespace tavrin {

Theme ColorPalletsExtensions::GetCurrentTheme() { return ThemeManager::CurrentTheme(); }

Color ColorPalletsExtensions::GetColor(int index) {
  const Theme theme = GetCurrentTheme();
  const bool isGameplay = index < UI_START_INDEX;
  const std::span<const Color> colors = isGameplay ? theme.GetGameplayColors() : theme.GetUIColors();
  const auto place = static_cast<std::size_t>(isGameplay ? index : index - UI_START_INDEX);
  // A negative index turns into a huge unsigned place, so this one comparison refuses it too.
  if (place >= colors.size()) throw std::out_of_range(fmt::format("The theme has no colour {}", index));
  return colors[place];
}

}  // namespace tavrin
