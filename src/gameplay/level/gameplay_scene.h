#pragma once

#include "core/scenes/scene_start_point.h"
#include "engine/scene/scenes.h"

namespace tavrin {

class GameplayStartPoint final : public SceneStartPoint {
 public:
  void Init() override;

 private:
  /// Opened on its own, the scene leads to the ordinary start-up.
  void OnStart() override;
};

/// The scene "Gameplay": an empty board, and all that runs a level on it.
void BuildGameplayScene(Scene& scene);

}  // namespace tavrin
