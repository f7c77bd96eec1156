/*
 * Gathers alpha, input flags and clip on the way down the hierarchy, fits a canvas to its camera
 * and draws its graphics with what was gathered. `At` and the walk behind `Draw` both go through
 * `Enter`, so they agree on each rectangle's state. A canvas with its own camera gets its size,
 * position and scale from `FitToCamera`; a nested one looks outward for a camera and stays as
 * placed.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/run/run.h"

namespace tavrin {

CanvasState CanvasState::At(const Object& object) {
  CanvasState state = object.Parent() ? At(*object.Parent()) : CanvasState();
  if (const UIRect* rect = object.Find<UIRect>()) state.Enter(*rect);
  return state;
}

void CanvasState::Enter(const UIRect& rect) {
  if (const CanvasGroup* group = rect.GetGroup(); group && group->IsEnabled()) {
    // Resets alpha and both input flags to their defaults but carries the clip over, as a group
    // cannot lift a clip.
    if (group->IgnoresParentGroups()) *this = {.clip = clip};
    alpha *= group->Alpha();
    interactable = interactable && group->IsInteractable();
    blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
  }
  if (rect.Clips()) clip = clip ? clip->Intersection(rect.WorldRect()) : rect.WorldRect();
}

Canvas::Canvas(const Config& config) : Renderer(config.order, config.sortingLayer), camera(config.camera) {
  PerRun<CanvasSystem>().Add(*this);
}

Camera* Canvas::GetCamera() const {
  if (camera) return camera.Get();
  const Object* parent = GetObject().Parent();
  const Canvas* outer = parent ? parent->FindInParents<Canvas>() : nullptr;
  return outer ? outer->GetCamera() : nullptr;
}

void Canvas::SetCamera(Camera& value) {
  camera = value;
  GetRect().SetAnchors(Anchor::Center, Anchor::Center);
  FitToCamera();
}

Affine Canvas::WorldToScreen() const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->WorldToScreen() : Affine();
}

float Canvas::ScaleFactor() const {
  const Camera* viewer = GetCamera();
  if (!viewer) return 1;
  const Vector2 ratio = Vector2(viewer->PixelSize()) / kReferenceScreen;
  // On 2160 x 1920 the ratios are 2 and 1: unset gives 1, a match of 0 gives 2, and 0.5 gives
  // about 1.41. The outer minimum is what keeps the reference width fitting.
  return std::min(ratio.x, match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : ratio.y);
}

void Canvas::SetMatchWidthOrHeight(float value) {
  match = Clamp01(value);
  FitToCamera();
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
  if (&viewer != GetCamera()) return false;
  // As the drawing leaves out what lies outside the picture: by the bounds in pixels.
  return !contentArea ||
         BoundsOf(contentArea->WorldRect(), viewer.WorldToScreen()).Overlaps({{}, Vector2(viewer.PixelSize())});
}

void Canvas::Draw(DrawList& list) {
  ForEachRect([&list](const UIRect& rect, const CanvasState& state) {
    Graphic* graphic = rect.GetGraphic();
    if (!graphic || !graphic->IsEnabled() || state.alpha <= 0) return;
    // Each element's transforms are its own, whatever comes and goes before it.
    list.SetOwner(&rect);
    if (state.clip) {
      // Leaves before anything is pushed, so pushes and pops stay paired.
      if (state.clip->IsEmpty()) return;
      // The clip is in world space, so it is pushed under the identity and the element's own
      // transform follows.
      list.SetTransform({});
      list.PushClip(*state.clip);
    }
    list.SetTransform(rect.GetObject().ToWorld());
    graphic->Draw(list, rect.LocalRect(), state.alpha);
    if (state.clip) list.PopClip();
  });
}

void Canvas::FitToCamera() {
  if (!camera) return;
  Object& object = GetObject();
  const Vector2 size = Vector2(camera->PixelSize()) / ScaleFactor();
  const Rect view = camera->View();
  GetRect().SetSizeDelta(size);
  object.SetPosition(view.Center());
  // World units per canvas pixel, with the parent's scale divided out because it applies on top:
  // 0.01 under a parent scaled by 2 becomes 0.005.
  object.SetLocalScale(view.Size() / size / (object.Parent() ? object.Parent()->Scale() : Vector2(1)));
}

Canvas& AddCanvas(Object& parent, std::string name, const Canvas::Config& config) {
  Object& object = AddRect(parent, std::move(name), config.camera ? Placement() : Placement::Stretch()).GetObject();
  Canvas& canvas = object.Add<Canvas>(config);
  canvas.FitToCamera();
  return canvas;
}

}  // namespace tavrin
