#pragma once

#include <array>

#include "core/game/level_identity.h"
#include "core/scenes/singleton.h"
#include "state/themes/theme.h"

namespace tavrin {

/// Whenever the game returns to the menu, selects the colour theme of the next pack's difficulty, as
/// `tuning/difficulty_themes.json` names it. A player who chose the colour-blind theme keeps it.
class DifficultyBasedThemeChanger final : public Common::Singleton<DifficultyBasedThemeChanger> {
 public:
  /// Null for a value that is no difficulty.
  const ColorThemeConfig* GetColorTheme(PackDifficulty difficulty) const;

  void ResetObject() override;

 private:
  void InitManager() override;

  std::array<const ColorThemeConfig*, kEnumNames<PackDifficulty>.size()> themes{};
};

}  // namespace tavrin
