#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "core/popups/popup_screen.h"
#include "core/settings/game_setting.h"
#include "engine/scene/component.h"
#include "state/levels/level.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// Says why a ribbon that stands on an exit has not solved the level. The first time ever, each of its two notices
/// comes with its explanation.
class LevelErrorHandler final : public Component, public virtual IReset {
 public:
  explicit LevelErrorHandler(UnlockableItem unlockId = UnlockableItem::LevelErrorNotice) : unlockId(unlockId) {}

  /// The record outlives the level.
  void Init(ILevelSave& level);
  void ResetObject() override;

  bool IsShowing() const { return showing; }

 private:
  void ResetCounter();
  void RibbonDeattachedFromExit();
  void RibbonAccepted();
  void RibbonRefused();

  void UpdateErrorNotice();
  bool AnyBlockEmpty() const;
  void ShowNotice(PopupScreen notice, PopupScreen explanation, BoolGameSetting& explained);
  void HideAll();

  UnlockableItem unlockId;
  ILevelSave* levelSave = nullptr;
  int totalTavrin = 0;
  int completedRibbonCount = 0;
  int connectedToExitCount = 0;
  int invalidConnectedToExitCount = 0;
  bool showing = false;
};

}  // namespace tavrin
