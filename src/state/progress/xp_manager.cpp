/*
 * Adds experience points and trades a full count for a player level.
 */
#include "state/progress/xp_manager.h"

#include "core/settings/game_setting_extensions.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin {

bool XPManager::AddXP(int value) {
  if (LevelPackManager::OnInfiniteMode()) return false;
  // From 4 points, adding 3 reaches 7: one level up, points back to 0.
  if (Add(Experience().xp, value).GetValue() < MaxXP) return false;
  SetXP(0);
  AddPlayerLevel(1);
  return true;
}

void XPManager::AddPlayerLevel(int value) {
  if (!LevelPackManager::OnInfiniteMode()) Add(Experience().playerLevel, value);
}

}  // namespace tavrin
