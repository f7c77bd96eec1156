/*
 * Fits the town's camera to the screen and slides it with the menu. WorldCamera sets the zoom
 * first and the height after it, because the height is worked out from the zoomed view, and does
 * both again when the screen is resized. WorldCameraMenuSlider moves the parent object, so its
 * slides leave the fitted height alone. SleepOffView uses the resulting half-width to decide what
 * is near enough to be active.
 */
#include "town/scene/world_camera.h"

#include "core/animation/animation_settings.h"
#include "core/geometry/projection_extensions.h"
#include "core/signals/application_signals.h"
#include "engine/render/screen.h"
#include "state/application/game_cameras.h"
#include "state/application/routine_runner.h"
#include "state/application/tablet_check.h"
#include "town/scene/game_world_references.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

// With the town at order 2 and the other screen at 3, the difference is -1 and the side is 1.
// Equal orders also give 1.
int SideOf(MenuScreen other) { return GetOrder(MenuScreen::GameWorld) - GetOrder(other) <= 0 ? 1 : -1; }

}  // namespace

void WorldCameraMenuSlider::Init(Object& moved) {
  parent = &moved;
  initialPosition = moved.Position();
  Signal::Get<MenuScreenSignal>().AddListener(this, &WorldCameraMenuSlider::OnTransition);
}

void WorldCameraMenuSlider::ResetObject() { Signal::RemoveListeners<MenuScreenSignal>(this); }

void WorldCameraMenuSlider::OnTransition(MenuScreen from, MenuScreen to) {
  if (from == MenuScreen::GameWorld) Hide(SideOf(to));
  if (to == MenuScreen::GameWorld) Show(SideOf(from));
}

void WorldCameraMenuSlider::Hide(int sideMultiplier) { SlideTo(Aside(sideMultiplier)); }

void WorldCameraMenuSlider::Show(int sideMultiplier) {
  // Jumps to the side of the screen being left before sliding in, wherever the last slide ended.
  parent->SetPosition(Aside(sideMultiplier));
  SlideTo(initialPosition);
}

Vector2 WorldCameraMenuSlider::Aside(int sideMultiplier) const {
  return {moveDistance * static_cast<float>(sideMultiplier), initialPosition.y};
}

void WorldCameraMenuSlider::SlideTo(Vector2 position) {
  slideTween.Kill();
  slideTween = Tween::MoveInWorld(*parent, position, CommonAnimationSettings::Instance().menuTransition);
}

void WorldCamera::Init() {
  GameCameras::SetWorldCamera(GetCamera());
  FixZoom();
  FixPosition();
  menuSlider.Init(GetObject());
  if (TabletCheck::IsTablet()) RoutineExtensions::Run(Refit());
  Screen::OnResized().AddListener(this, [this] { RoutineExtensions::Run(Refit()); });
}

void WorldCamera::ResetObject() {
  menuSlider.ResetObject();
  Screen::OnResized().RemoveListeners(this);
}

void WorldCamera::FixZoom() {
  if (config.widthRange.IsWithin(HalfWidth())) return;
  Camera& camera = GetCamera();
  // With a size of 4.8 and an aspect of 0.5 the half-width is 2.4, which is raised to 2.7 and
  // gives a size of 5.4. The size range has the last word: at an aspect of 0.3 the size would be 9
  // but stops at 7.5.
  camera.SetOrthographicSize(config.orthoSizeRange.Clamp(config.widthRange.Clamp(HalfWidth()) / camera.Aspect()));
}

void WorldCamera::FixPosition() {
  const Handle<Object> marker = config.groundReference->GetValue();
  const Rect view = GetCamera().View();
  const float wanted = marker ? ChangeProjection(marker->Position()).y : Lerp(view.min.y, view.max.y, kGroundLineShare);
  Object& object = GetCamera().GetObject();
  // Moves the camera, not the ground: if the marker lies over y = -2 and the ground is at -3, the
  // camera goes down by 1. Without a marker, a fixed share of the view's height takes its place.
  object.SetPosition(object.Position() - Vector2(0, wanted - config.ground->Position().y));
}

Vector2 WorldCamera::ChangeProjection(Vector2 point) const {
  return ChangeCameraProjection(*GameCameras::UICamera(), GetCamera(), point);
}

Routine WorldCamera::Refit() {
  // FixZoom starts from the present size, so without this reset each refit would build on the one
  // before.
  GetCamera().SetOrthographicSize(authoredSize);
  FixZoom();
  OnRefitted.Dispatch();
  // Canvases follow the screen in the layout phase, which comes after the routines of a frame.
  co_await NextFrame();
  co_await EndOfFrame();
  FixPosition();
  OnRefitted.Dispatch();
}

void SleepOffView::OnLateUpdate() {
  const WorldCamera& view = GameWorldReferences::WorldCamera();
  // With a half-width of 3 and a reach of 1, the child is active at distances under 4. The check
  // runs on the parent, which stays active and so can wake the child again.
  sleeper.SetActive(std::abs(GetObject().Position().x - view.GetObject().Position().x) < view.HalfWidth() + reach);
}

}  // namespace tavrin
