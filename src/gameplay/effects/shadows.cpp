/*
 * Keeps a quad and a second camera in step with the main camera, and the quad's color in step with
 * the theme. One texture links the two: the camera draws into it and the quad shows it. A zoom
 * runs the whole Setup again, while a theme change just sets the color.
 */
#include "gameplay/effects/shadows.h"

#include "core/signals/interface_signals.h"
#include "core/signals/view_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "ui/theme/palette.h"

namespace tavrin {

void Shadows::Init() {
  Setup();
  // A theme that is already there will not announce itself again, so its color is taken at once.
  // Otherwise the color waits for the signal.
  if (ThemeInitializedSignal::Triggered()) {
    SetColor();
  } else {
    Signal::Get<ThemeInitializedSignal>().AddListener(this, &Shadows::SetColor);
  }
  Signal::Get<ThemeChangedSignal>().AddListener(this, &Shadows::SetColor);
  Signal::Get<CameraZoomChanged>().AddListener(this, &Shadows::CameraZoomed);
}

void Shadows::ResetObject() {
  Signal::RemoveListeners<ThemeInitializedSignal, ThemeChangedSignal, CameraZoomChanged>(this);
}

void Shadows::Setup() {
  const Camera& mainCamera = InGameReferenceManager::MainCamera();
  config.meshRenderer->SetSortingLayer(config.sortingLayer);
  config.meshRenderer->SetSortingOrder(config.sortingOrder);
  config.meshRenderer->SetTexture(config.texture);
  config.shadowCamera->SetCullingMask(config.shadowMask);
  config.shadowCamera->SetTargetTexture(config.texture);
  config.shadowCamera->SetOrthographicSize(mainCamera.OrthographicSize());

  // The orthographic size is half the height of the view, so a size of 8 needs a scale of 16 to
  // cover it.
  GetObject().SetLocalScale(2 * mainCamera.OrthographicSize());
  GetObject().SetPosition(mainCamera.GetObject().Position());
  // The camera moves against the offset: for (0, -0.08) it stands 0.08 above the quad, so
  // everything in its picture appears 0.08 lower.
  config.shadowCamera->GetObject().SetPosition(GetObject().Position() - config.shadowOffset);
}

void Shadows::SetColor() { config.meshRenderer->SetColor(ToColor(config.color)); }

void Shadows::CameraZoomed(Camera* camera, float) {
  // Other cameras zoom too, and theirs must not resize the shadows.
  if (camera == &InGameReferenceManager::MainCamera()) Setup();
}

Template<Shadows> ShadowsTemplate() {
  return {"Shadows", [](Object& root) -> Shadows& {
            // With a mask of 0 the camera draws no layer until Setup gives it the shadow mask.
            return root.Add<Shadows>({.meshRenderer = &root.Add<QuadRenderer>(),
                                      .shadowCamera = &root.AddChild("Camera").Add<Camera>({.cullingMask = 0}),
                                      .sortingLayer = SortingLayers::kFloor});
          }};
}

}  // namespace tavrin
