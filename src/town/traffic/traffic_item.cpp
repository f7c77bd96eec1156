/*
 * Carries a pooled object across the town in a straight line and lets it answer taps on the way.
 * `Init` turns the distance and a drawn speed into a duration, and fixed steps then count time up
 * to it. The step that gets there dispatches `OnFinished`, which the item answers by despawning
 * itself.
 */
#include "town/traffic/traffic_item.h"

#include "core/animation/animator_constants.h"
#include "core/pooling/spawn_manager.h"
#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "town/background/sprite_renderer_group.h"

namespace tavrin {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void MoveBehaviour::Init(const MoveParam& param) {
  time = 0;
  speed = GetRandom(param.speed);
  totalTime = param.distance / speed;
  moveDir = param.DirectionVector();
  Fade();
}

void MoveBehaviour::ResetObject() {
  time = speed = totalTime = 0;
  moveDir = {};
}

void MoveBehaviour::OnFixedStep() {
  // After the end nothing moves, so `OnFinished` fires once a trip. A reset object, with both
  // times at 0, also stands still.
  if (time >= totalTime) return;
  time += Time::kFixedDelta;
  GetObject().SetPosition(GetObject().Position() + moveDir * speed * Time::kFixedDelta);
  Fade();
  if (time >= totalTime) OnFinished.Dispatch();
}

void MoveBehaviour::Fade() const {
  // The nearer end of the trip decides: 0.25 s after the start or before the end, alpha is 0.25 /
  // 0.5 = 0.5. A trip shorter than one second never becomes fully opaque.
  const float alpha = Clamp01(std::min(time, totalTime - time) / kFadeSeconds);
  if (fader && fader->Alpha() != alpha) fader->SetAlpha(alpha);
}

void TapBehaviour::OnFingerDown(const Finger&) {
  if (isActive) animator.SetTrigger(AnimatorConstants::Tapped);
}

void TapBehaviour::SetTappable(bool value) {
  isActive = value;
  // Drops a tap that the animator has not used yet, so that it cannot play on the object's next
  // trip.
  animator.ResetTrigger(AnimatorConstants::Tapped);
}

void TrafficItem::Init(const MoveParam& param) {
  if (config.moveBehaviour) {
    config.moveBehaviour->Init(param);
    config.moveBehaviour->OnFinished.AddListener(this, &TrafficItem::DespawnObject);
  }
  if (config.tapBehaviour) config.tapBehaviour->Init();
}

void TrafficItem::ResetObject() {
  if (config.moveBehaviour) {
    config.moveBehaviour->ResetObject();
    config.moveBehaviour->OnFinished.RemoveListeners(this);
  }
  if (config.tapBehaviour) config.tapBehaviour->ResetObject();
}

void TrafficItem::DespawnObject() { SpawnManager::Despawn(*this); }

}  // namespace tavrin
