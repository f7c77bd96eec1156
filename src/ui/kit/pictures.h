#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/particle_system.h"
#include "ui/kit/piece.h"
#include "ui/pelko/pelko_actor.h"

namespace tavrin::kit {

/// A sprite at its own size, or in its own shape at that height. Without a sprite it is nothing.
Piece Picture(Sprite sprite, float height = 0);
/// A square that shows any sprite in its own shape. Without one it is nothing, too.
Piece Icon(Sprite sprite, float size = 96);
/// A sprite or nine-slice that takes whatever size it is given.
Piece Backdrop(Sprite sprite, Color color = {});

/// The stationmaster, alive. `Into` gives his `PelkoActor`.
Piece PelkoFigure(PelkoMood mood, float size = 400);

/// Slowly turning sunbeams, to lie behind a prize.
Piece Rays(float size = 1500);
/// A particle system, counted in pixels and drawn in its place among the other pieces.
Piece Effect(std::string name, ParticleSystem::Config config);
/// One burst, `delay` seconds after it comes to life, and again at each `Play`.
Piece Confetti(float delay = 0.15f);
/// Glints that come and go within an area.
Piece Sparkles(Vector2 area);

}  // namespace tavrin::kit
