#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"
#include "state/application/routine_runner.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

/// Leads to the starter pack, from the pack that unlocks it until it is bought.
class StarterPackButton final : public Component, public virtual IReset {
 public:
  explicit StarterPackButton(Button& button) : button(button) {}

  void Init();
  void ResetObject() override;
  void PerformShowCheck();
  void Clicked();
  void GameStateChanged(GameState state);

 private:
  /// The store tells what is owned only some time after the start.
  Routine HideOnceOwned();

  Button& button;
  CustomRoutine ownershipWatch;
};

StarterPackButton& AddStarterPackButton(Object& parent);

/// Placeholder buttons that become visible with a feature.
class EmptyMenuButtons final : public Component, public virtual IReset {
 public:
  EmptyMenuButtons(CanvasGroup& canvasGroup, UnlockableItem unlockID) : canvasGroup(canvasGroup), unlockID(unlockID) {}

  void Init();
  void ResetObject() override;
  void GameStateChanged(GameState state);

 private:
  CanvasGroup& canvasGroup;
  UnlockableItem unlockID;
};

}  // namespace tavrin
