/*
 * Replaces the board in play with one built from the given record, each time StartSimpleLevel is
 * dispatched.
 */
#include "gameplay/level/simple_level_initializer.h"

#include "gameplay/board/block_grid.h"
#include "gameplay/hints/path_hint_handler.h"
#include "gameplay/level/in_game_camera.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {

void SimpleLevelInitializer::StartLevel(const std::shared_ptr<ILevelSave>& level) {
  using References = InGameReferenceManager;
  // The old board is reset and despawned before the new one is spawned. The calls of Init come
  // last, when the blocks and ribbons stand and the level setting holds the new record.
  Signal::Get<ResetLevelSignal>().Dispatch();
  Signal::Get<DespawnGameplayPooledObjects>().Dispatch();
  References::SetupLevel().Setup(level);
  References::InGameCamera().Init();
  References::MainInputHandler().Init();
  References::BlockGrid().Init();
  References::RibbonGrid().Init();
  References::PathHintHandler().Init(*level);
}

}  // namespace tavrin
