#pragma once

#include "core/scenes/scene_start_point.h"
#include "engine/scene/scenes.h"

namespace tavrin {

class GameWorldStartPoint final : public SceneStartPoint {
 public:
  void Init() override;

 private:
  /// Opened on its own, the town gives way to the loading scene.
  void OnStart() override;
};

/// Throws `DataError` if the town's layout is not sound.
void BuildGameWorldScene(Scene& scene);

}  // namespace tavrin
