#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "menu/auto_show/show_checks.h"

namespace tavrin {

/// At each arrival in the menu, asks its checks in their order and opens the popups of those that pass: one at a time,
/// and each only once nothing else has the player's attention. Leaving the menu ends the pass.
class PopupAutoShow final : public Component, public virtual IReset {
 public:
  PopupAutoShow(std::vector<ShowCheck*> checkers, BoolGameSetting& playingRewardAnimation)
      : checkers(std::move(checkers)), playingRewardAnimation(playingRewardAnimation) {}

  void Init();
  void ResetObject() override;

 private:
  void GameStateChanged(GameState state);
  Routine PerformCheck();
  bool IsPlayerBusy() const;

  std::vector<ShowCheck*> checkers;
  BoolGameSetting& playingRewardAnimation;
  RoutineHandle pass;
};

/// The queue with the game's offers and its request for a rating.
PopupAutoShow& AddPopupAutoShow(Object& parent);

}  // namespace tavrin
