#pragma once

#include "engine/animation/clip.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "town/layout/town_plan.h"

namespace tavrin {

/// The town's sorting orders, from back to front. Within one, what was made later is in front.
enum class TownOrder {
  Sky,
  Hills,
  Water,
  Balloons,
  Street,
  Trees,
  Behind,
  Building,
  Infront,
  Residents,
  Works,
  FarLane,
  Signs,
  NearLane,
  Track,
  Meadow,
};

/// A new child that shows the prop.
SpriteRenderer& AddProp(Object& parent, const PropPlan& prop, TownOrder order);
/// A new child that puffs smoke while it is active; `drift` blows it aside.
ParticleSystem& AddSmoke(Object& parent, Vector2 at, TownOrder order, float drift = 0.1f, float puffsPerSecond = 1.4f);

/// Goes from `from` to `to` and back in `seconds`.
ClipKeys<float> Swinging(float from, float to, float seconds);
/// Turns `target` once clockwise in `seconds`, on and on.
Clip Turning(Object& target, float seconds);
/// Grows `target` out of nothing at the time `start`.
Clip SpringUp(Object& target, float start = 0);
/// Crouches, jumps `height` and lands, in 0.6 seconds.
Clip Jump(Object& target, float height);

}  // namespace tavrin
