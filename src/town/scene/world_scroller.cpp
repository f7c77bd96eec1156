/*
 * Moves the strip of areas sideways by a drag, by the speed left after it, or by a jump to an
 * object. All three go through MoveScroll, which keeps the strip within its limits and reports the
 * distance really moved. A finger that lands is only a candidate until OnUpdate sees that it has
 * left its spot, so a tap does not scroll. WorldScrollValueUpdater ties text fields to the
 * scroller's live settings.
 */
#include "town/scene/world_scroller.h"

#include <cstdlib>

#include "engine/canvas/text_field.h"
#include "engine/canvas/text_label.h"
#include "engine/time/time.h"
#include "state/town/game_area_goals_manager.h"
#include "town/areas/world_area_spawner.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"

namespace tavrin {
namespace {

/// A step of no more than this moves nothing.
constexpr float kSmallestStep = 0.01f;

}  // namespace

void WorldScroller::Init(const AreaList& areaList) {
  areas = &areaList;
  // Reads `areas`, so it has to follow the assignment above.
  UpdateLastArea();
  finger = {};
  touchScrollVelocity = {};
  hasMoved = isMovingLastFrame = false;
  GameWorldReferences::WorldAreaSpawner().OnAreaSpawned.AddListener(this, &WorldScroller::UpdateLastArea);
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &WorldScroller::UpdateLastArea);
}

void WorldScroller::ResetObject() {
  areas = nullptr;
  finger = {};
  scrollTween.Kill();
  GameWorldReferences::WorldAreaSpawner().OnAreaSpawned.RemoveListeners(this);
  Signal::RemoveListeners<MoveToNewGameAreaSignal>(this);
}

void WorldScroller::OnFingerDown(const Finger& touching) {
  possibleFinger = touching;
  hasMoved = false;
}

float WorldScroller::MinLimit() const {
  // The lowest x of the strip, where the right edge of the last area reaches the right limit. With
  // that area at 30, a width of 10 and an offset of 3, it is 3 - 40 = -37. `lastArea` must be set.
  return config.rightLimitOffset - (lastArea->Transform().LocalPosition().x + lastArea->Width());
}

// Measured from the second entry of the list, so the list needs at least two; `at` throws
// otherwise.
float WorldScroller::MaxLimit() const { return config.leftLimitOffset - areas->at(1)->Transform().LocalPosition().x; }

float WorldScroller::Limited(float x) const { return Range{MinLimit(), MaxLimit()}.Clamp(x); }

void WorldScroller::MoveScroll(float dx) {
  const float from = config.scroll->LocalPosition().x;
  const float to = Limited(from + dx);
  config.scroll->SetLocalPosition({to, 0});
  // Reports the movement after the limits: from -36 with a step of -3 and a limit of -37, it is
  // -1.
  Dragging.Dispatch({to - from, 0});
}

Tween WorldScroller::ScrollTo(const Object& target) {
  const float distance = PrepareJump(target);
  // The tween yields the distance covered so far, while MoveScroll wants steps, so `last` holds
  // the value before: 0, 2, 5 become steps of 0, 2 and 3.
  scrollTween = Tween::Value(this, 0.0f, distance, config.scrollTweenParam, [this, last = 0.0f](float x) mutable {
                  MoveScroll(x - std::exchange(last, x));
                }).OnStart([this] {
                    DragChanged.Dispatch(true);
                  }).OnComplete([this] { DragChanged.Dispatch(false); });
  return scrollTween;
}

void WorldScroller::QuickScrollTo(const Object& target) { MoveScroll(PrepareJump(target)); }

// Stops whatever else moves the strip, then returns the step that brings the target to the centre:
// with the centre at 0 and the target at 12, it is -12.
float WorldScroller::PrepareJump(const Object& target) {
  scrollTween.Kill();
  touchScrollVelocity = {};
  // The finger that tapped a sign post may still be down, and would carry the view off the building.
  finger = possibleFinger = {};
  return GameWorldReferences::WorldCenter().Position().x - target.Position().x;
}

void WorldScroller::OnUpdate() {
  if (!areas) return;
  if (possibleFinger && HasLeftItsSpot(possibleFinger)) finger = possibleFinger;
  UpdateVelocity();
  // The velocity is a distance per frame, so it is used as the step without multiplying by the
  // frame's time.
  if (std::abs(touchScrollVelocity.x) > kSmallestStep) MoveScroll(touchScrollVelocity.x);

  const bool moving = IsMoving() && hasMoved;
  // Listeners hear only of a change, not of each frame in motion.
  if (std::exchange(isMovingLastFrame, moving) != moving) DragChanged.Dispatch(moving);
  // Let go only now, so that the movement of the last frame has still counted.
  if (finger && finger.IsUp()) finger = possibleFinger = {};
}

void WorldScroller::UpdateVelocity() {
  Vector2& velocity = touchScrollVelocity;
  const float loss = config.scrollDamping * Time::Delta();
  // Friction takes off a fixed amount: 0.5 with a loss of 0.02 becomes 0.48. A speed no greater
  // than the loss becomes zero, which keeps it from turning back and keeps a zero vector out of
  // Normalized.
  velocity = glm::length(velocity) <= loss ? Vector2() : velocity - Normalized(velocity) * loss;

  // A release often comes in a frame of its own, with no movement, and must not stop a fling.
  if (finger && (finger.IsActive() || finger.ScreenDelta() != Vector2())) {
    const Camera& camera = GameWorldReferences::WorldCamera().GetCamera();
    const Vector2 moved =
        camera.ScreenToWorldPoint(finger.ScreenPosition()) - camera.ScreenToWorldPoint(finger.LastScreenPosition());
    // Replaces the old speed rather than adding to it, so the strip follows the finger and keeps
    // the last speed on release.
    velocity = moved * config.scrollFactor;
    hasMoved = hasMoved || moved.x != 0;
  }

  const float x = config.scroll->LocalPosition().x;
  // Cuts the speed to what is left before the limit, so a fling ends there. The cap below can only
  // make the step shorter.
  if (const float limited = Limited(x + velocity.x); limited != x + velocity.x) velocity.x = limited - x;
  velocity.x = Range{-config.scrollMaxSpeed, config.scrollMaxSpeed}.Clamp(velocity.x);
}

// Ends on the first area with data that is not marked completed, or on the last one with data if
// all are. This sets how far right the view may go.
void WorldScroller::UpdateLastArea() {
  lastArea = nullptr;
  for (const IArea* area : *areas) {
    if (!area->Data()) continue;
    lastArea = area;
    if (!IsAreaMarkedCompleted(*area->Data())) return;
  }
}

void WorldScrollValueUpdater::Init() {
  WorldScroller::Config& tuning = GameWorldReferences::WorldScroller().config;
  Bind(*config.scrollField, tuning.scrollFactor);
  Bind(*config.dampingField, tuning.scrollDamping);
  Bind(*config.maxSpeedField, tuning.scrollMaxSpeed);
}

void WorldScrollValueUpdater::Bind(TextField& field, float& value) {
  // The text is set before the listener is added, so this first value does not come back as an
  // edit.
  field.SetText(fmt::format("{}", value));
  // Holds a reference into the scroller's config, so the scroller has to outlive this listener.
  field.OnValueChanged().AddListener(this, [&value](const std::string& text) {
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    // The whole text must be a finite number: "1.5x", "inf" and an empty field leave the old value
    // in place.
    if (!text.empty() && *end == '\0' && std::isfinite(parsed)) value = parsed;
  });
}

void WorldScrollValueUpdater::OnEnabled() {
  Signal::Get<GameWorldSceneReadySignal>().AddListener(this, &WorldScrollValueUpdater::Init);
}

void WorldScrollValueUpdater::OnDisabled() {
  for (TextField* field : {config.scrollField, config.dampingField, config.maxSpeedField}) {
    field->OnValueChanged().RemoveAllListeners();
  }
  Signal::RemoveListeners<GameWorldSceneReadySignal>(this);
}

void WorldScrollValueUpdater::OnUpdate() {
  if (!GameWorldReferences::Instance()) return;
  const float speed = GameWorldReferences::WorldScroller().CurrentSpeed().x;
  // The sign is written apart from the padded number, so -3.14159 shows as -03.14 and 3.14159 as
  // 03.14.
  config.currentSpeedLabel->SetText(fmt::format("CurrentSpeed: {}{:05.2f}", speed < 0 ? "-" : "", std::abs(speed)));
}

}  // namespace tavrin
