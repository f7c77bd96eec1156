#include "app/game.h"

#include "engine/scene/scenes.h"

namespace tavrin {

void StartGame() { Scenes::Create("Loading"); }

}  // namespace tavrin
