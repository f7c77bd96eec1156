/*
 * Flies a colored trail and its shadow along a curve to a given point and then despawns the
 * effect. Init first restarts both trails at the object, then schedules the end and starts the two
 * flights. ResetObject kills the tweens before the base class puts the trails back, or a running
 * flight could move them again.
 */
#include "gameplay/effects/trail_effect.h"

#include "core/animation/bezier.h"
#include "gameplay/board/gameplay_layering.h"

namespace tavrin {

void BaseTrailEffect::Init(ColorPallet colorPallet) {
  RestartTrails(true);
  config.trailRendererColor->SetColorPallet(colorPallet);
  RegisterForDespawn();
}

void BaseTrailEffect::ResetObject() {
  RestartTrails(false);
  UnregisterFromDespawn();
}

void BaseTrailEffect::RestartTrails(bool emitting) const {
  for (TrailRenderer* trail : {config.trailRenderer, config.shadowTrail}) {
    // Moved first and cleared after, so the jump back to the object leaves no streak.
    trail->GetObject().SetLocalPosition({});
    trail->Clear();
    trail->SetEmitting(emitting);
  }
}

BaseTrailEffect::Config AddTrails(Object& root) {
  const auto add = [&root](std::string name, int order, Color color) -> TrailRenderer& {
    return root.AddChild(std::move(name))
        .Add<TrailRenderer>({.sprite = "board/fx/trail",
                             .order = order,
                             .sortingLayer = SortingLayers::kEffects,
                             .width = 0.22f,
                             .gradient = color});
  };
  // Just this trail follows the palette. The shadow lies below it, at order 0, and keeps its faint
  // black whatever color Init is given.
  TrailRenderer& trail = add("Trail", 1, Color::White());
  return {.trailRenderer = &trail,
          .trailRendererColor = &root.Add<SetTrailColorFromPallet>(trail, ColorPallet::DarkGrey),
          .shadowTrail = &add("Shadow", 0, Color::Black().WithAlpha(0.15f))};
}

void BeizerTrailEffect::Init(ColorPallet colorPallet, Vector2 end, float duration) {
  BaseTrailEffect::Init(colorPallet);
  endPosition = end;
  trailDuration = duration;
  // Waits for the flight and for the last of the trail to fade: a flight of 0.5 seconds and a
  // lifetime of 0.3 give 0.9.
  destroyTween =
      Tween::DelayedCall(this, config.trailRenderer->Lifetime() + duration + 0.1f, [this] { DespawnObject(); });
  StartTrailMovement();
}

void BeizerTrailEffect::ResetObject() {
  for (Tween* tween : {&moveTween, &shadowTween, &destroyTween}) tween->Kill();
  BaseTrailEffect::ResetObject();
}

void BeizerTrailEffect::StartTrailMovement() {
  const auto fly = [this](Object& trail, Vector2 pivot) {
    return BeizerCurve::TweenBeizerMove(trail, config.speedCurve, trailDuration, trail.Position(), endPosition, pivot);
  };
  moveTween = fly(config.trailRenderer->GetObject(), Pivot());
  // Both flights share start, end and speed curve, and differ in the pivot alone, so the shadow
  // parts from the trail on the way and meets it again at the end.
  shadowTween = fly(config.shadowTrail->GetObject(), Pivot() + config.shadowPivotOffset);
}

}  // namespace tavrin
