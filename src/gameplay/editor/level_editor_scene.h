#pragma once

#include "core/scenes/singleton.h"
#include "gameplay/editor/level_editor_blocks.h"
#include "gameplay/editor/level_editor_ribbon.h"

namespace tavrin {

class InputManager;

/// Owns the tools that change the two grids.
class LevelEditorManager final : public Component {
 public:
  LevelEditorBlockHandler blockHandler{LevelEditorBlockTemplate()};
  LevelEditorRibbonGenerator ribbonHandler{LevelEditorRibbonTemplate()};
};

/// Marks the editor's camera, which stands still.
class CameraControls final : public Component {};

/// How the editor's components find each other. It throws while the scene is not loaded.
class LevelEditorReferenceManager final : public ReferenceManager<LevelEditorReferenceManager> {
 public:
  struct Config {
    LevelEditorBlockGrid* grid = nullptr;
    LevelEditorRibbonGrid* lineGrid = nullptr;
    LevelEditorManager* gridManager = nullptr;
    LevelEditorInputHandler* inputHandler = nullptr;
  };

  explicit LevelEditorReferenceManager(Config config) : config(config) {}

  static LevelEditorBlockGrid& BlockGrid() { return *Instance()->config.grid; }
  static LevelEditorRibbonGrid& RibbonGrid() { return *Instance()->config.lineGrid; }
  static LevelEditorManager& GridManager() { return *Instance()->config.gridManager; }
  static LevelEditorInputHandler& InputHandler() { return *Instance()->config.inputHandler; }
  static tavrin::InputManager& InputManager();

 private:
  Config config;
};

/// The beginnings of a level editor: blocks and paths on grids without bounds, which nothing turns into a level yet.
/// The game never loads it. It needs the input and theme managers of the common scene.
void BuildLevelEditorScene(Scene& scene);

}  // namespace tavrin
