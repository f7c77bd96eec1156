/*
 * Reaches through InGameCamera to its camera, which needs the full type.
 */
#include "gameplay/level/in_game_reference_manager.h"

#include "gameplay/level/in_game_camera.h"

namespace tavrin {

Camera& InGameReferenceManager::MainCamera() { return InGameCamera().GetCamera(); }

}  // namespace tavrin
