#pragma once

#include <vector>

#include "core/data/json_field.h"
#include "engine/run/run.h"

namespace tavrin {

/// What appears only from some pack on. The hundreds group them: the board, menus, offer buttons, offer popups, Pelko's
/// dialogs, the rating request.
enum class UnlockableItem {
  None = -1,
  PowerupRow = 0,
  Powerup1,
  Powerup2,
  Powerup3,
  LevelTimer = 10,
  LevelUI,
  LevelProgression,
  ScoreScreen,
  RibbonFingerGuide,
  LevelErrorNotice,
  QuitLevelButton,
  ChallengeMenu = 100,
  StoreMenu,
  CollectibleMenu,
  StarterPackBtn = 201,
  AfterAdMonetizationPopup = 300,
  PelkoDialog_LevelPackComplete = 400,
  PelkoDialog_LevelPackFailed,
  PelkoDialog_PlayerReturning,
  PelkoDialog_BuildingComplete,
  RateUsPopup = 500,
};
TAVRIN_ENUM_NAMES(UnlockableItem, None, PowerupRow, Powerup1, Powerup2, Powerup3, LevelTimer, LevelUI, LevelProgression,
                  ScoreScreen, RibbonFingerGuide, LevelErrorNotice, QuitLevelButton, ChallengeMenu, StoreMenu,
                  CollectibleMenu, StarterPackBtn, AfterAdMonetizationPopup, PelkoDialog_LevelPackComplete,
                  PelkoDialog_LevelPackFailed, PelkoDialog_PlayerReturning, PelkoDialog_BuildingComplete, RateUsPopup)

/// The pack index from which each item is available. An item that is not listed always is.
class UnlockableItemsList final {
 public:
  struct UnlockableItemIndex {
    int PackIndex = 0;
    UnlockableItem unlockableItem = UnlockableItem::None;
  };

  /// From `tuning/unlocks.json`.
  UnlockableItemsList();
  explicit UnlockableItemsList(std::vector<UnlockableItemIndex> items) : unlockableItems(std::move(items)) {}

  bool IsUnlocked(UnlockableItem item, int packIndex) const;
  /// The pack number that the player sees, which starts at 1; -1 for an item that is not listed.
  int GetLevelForUnlock(UnlockableItem item) const;
  /// For the rest of the run. It adds no item.
  void UpdateItem(UnlockableItem item, int packIndex);

 private:
  /// -1 if it is not listed.
  int EntryOf(UnlockableItem item) const;

  std::vector<UnlockableItemIndex> unlockableItems;
};

inline UnlockableItemsList& Unlockables() { return PerRun<UnlockableItemsList>(); }

}  // namespace tavrin
