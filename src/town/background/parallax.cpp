/*
 * Moves and colours the background as the world is dragged, and fits screen-wide objects to the
 * camera's view. The layers and the colour handler listen to the scroller from `Init` until
 * `ResetObject`, whereas `CoverScreen` starts by itself once the world scene is ready.
 */
#include "town/background/parallax.h"

#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"
#include "town/scene/world_scroller.h"

namespace tavrin {

void ParallaxLayer::Init(WorldScroller& scroller) {
  worldScroller = scroller;
  scroller.Dragging.AddListener(this, &ParallaxLayer::OnDrag);
}

void ParallaxLayer::ResetObject() {
  // The handle is empty if `Init` never ran.
  if (worldScroller) worldScroller->Dragging.RemoveListeners(this);
}

void BackgroundScroller::Init() {
  for (ParallaxLayer* layer : parallaxLayers) layer->Init(GameWorldReferences::WorldScroller());
}

void BackgroundScroller::ResetObject() {
  for (ParallaxLayer* layer : parallaxLayers) layer->ResetObject();
}

void BackgroundColorHandler::Init(WorldScroller& scroller) {
  worldScroller = scroller;
  scroller.Dragging.AddListener(this, &BackgroundColorHandler::OnDrag);
  posX = 0;
  isColored = false;
  config.colorGroup->SetAlpha(1);
  // A zero drag at position 0 counts as near, which differs from the `isColored` just cleared, so
  // the grey group starts to fade out at once.
  OnDrag({});
}

void BackgroundColorHandler::ResetObject() {
  colorTween.Kill();
  if (worldScroller) worldScroller->Dragging.RemoveListeners(this);
}

void BackgroundColorHandler::OnDrag(Vector2 delta) {
  posX += delta.x;
  const bool near = std::abs(posX) <= config.colorDistance;
  // Goes on only when the limit is crossed. With a distance of 5, drags of 3 and 3 reach 6 and
  // fade the grey in; a drag of -2 then returns to 4 and fades it out.
  if (std::exchange(isColored, near) == near) return;
  colorTween.Kill();
  colorTween = Tween::Fade(*config.greyGroup, near ? 0 : 1, config.colorChangeParam);
}

void CoverScreen::OnCreated() {
  // An object created after the signal would otherwise wait for one that has already passed.
  if (GameWorldSceneReadySignal::IsTriggered()) return Start();
  Signal::Get<GameWorldSceneReadySignal>().AddListener(this, &CoverScreen::Start);
}

void CoverScreen::Start() {
  Fix();
  GameWorldReferences::WorldCamera().OnRefitted.AddListener(this, &CoverScreen::Fix);
}

void CoverScreen::Fix() {
  const Rect view = GameWorldReferences::WorldCamera().GetCamera().View();
  const Vector2 scale = glm::max(view.Size() - config.margin, Vector2());
  GetObject().SetLocalScale(scale);
  // A pivot of 0.5 centres the object. With a view height of 20, a margin of 4 and a pivot of
  // 0.75, the scale is 16 and the origin lies 4 above the centre.
  GetObject().SetPosition(view.Center() + (config.pivot - 0.5f) * scale);
}

}  // namespace tavrin
