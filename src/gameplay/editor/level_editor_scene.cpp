/*
 * Builds the editor's scene: a camera, an object for each grid, and one that carries the tools.
 * The components are made first, their addresses are gathered in one Config, and the reference
 * manager that publishes them is added last.
 */
#include "gameplay/editor/level_editor_scene.h"

#include "core/game/object_layers.h"
#include "engine/render/camera.h"
#include "state/application/input_manager.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

// The qualified name is needed, since InputManager alone would mean this function here.
InputManager& LevelEditorReferenceManager::InputManager() { return *tavrin::InputManager::Instance(); }

void BuildLevelEditorScene(Scene& scene) {
  Object& view = scene.AddObject("Camera");
  auto& camera = view.Add<Camera>({.orthographicSize = 8, .cullingMask = kBoardLayers});
  view.Add<SetCameraColorFromPallet>(camera, ColorPallet::Background);
  view.Add<CameraControls>();

  Object& blocks = scene.AddObject("Blocks");
  Object& ribbons = scene.AddObject("Ribbons");
  Object& editor = scene.AddObject("Editor");
  const LevelEditorReferenceManager::Config references{
      .grid = &blocks.Add<LevelEditorBlockGrid>(blocks),
      .lineGrid = &ribbons.Add<LevelEditorRibbonGrid>(ribbons),
      .gridManager = &editor.Add<LevelEditorManager>(),
      .inputHandler =
          &editor.Add<LevelEditorInputHandler>({.camera = &camera, .blockMask = MaskOf(ObjectLayer::BoardTap)}),
  };
  // Both tools hold a null grid until Init, so they are bound before the reference manager makes
  // them reachable.
  references.gridManager->blockHandler.Init(*references.grid);
  references.gridManager->ribbonHandler.Init(*references.lineGrid);
  editor.Add<LevelEditorReferenceManager>(references);
}

}  // namespace tavrin
