/*
 * Starts and resets the parts of the town that share one list of areas, and switches its own
 * object on and off with the menu. Init passes the list to the spawner first, then to the parts
 * that read it.
 */
#include "town/scene/world_core.h"

#include "core/signals/application_signals.h"
#include "state/application/game_state_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "town/areas/world_area_layout.h"
#include "town/areas/world_area_spawner.h"
#include "town/background/parallax.h"
#include "town/scene/world_animator.h"
#include "town/scene/world_scroller.h"

namespace tavrin {

void WorldCore::Init() {
  areas.clear();
  config.areaSpawner->Init(areas);
  // In this order, so that a new area is spawned and placed before the scroller and the animator look for it.
  config.layoutHandler->Init(areas);
  config.worldScroller->Init(areas);
  config.backgroundScroller->Init();
  config.worldAnimator->Init(areas);
  // Needs the areas placed and the scroller started, since the jump is held within the scroller's
  // limits.
  SetInitialPosition();
  // The signal reports only later changes, so the present state is applied by hand.
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &WorldCore::GameStateChanged);
}

void WorldCore::ResetObject() {
  config.areaSpawner->ResetObject();
  config.layoutHandler->ResetObject();
  config.worldScroller->ResetObject();
  config.worldAnimator->ResetObject();
  config.backgroundScroller->ResetObject();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void WorldCore::SetInitialPosition() {
  // If the current area is not in the list, the view stays where it is.
  if (const PlayableArea* area = FindPlayableArea(areas, CurrentArea())) {
    config.worldScroller->QuickScrollTo(area->SpawnPoint());
  }
}

}  // namespace tavrin
