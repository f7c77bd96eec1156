#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

// The ways to put a sprite on a rectangle of a draw list's current space. No sprite draws nothing.
// `pixelSize` is the length of an art pixel in that space: 1 on a canvas, 1 / kPixelsPerUnit in the world.

namespace tavrin {

/// Stretched, margins included.
void DrawSprite(DrawList& list, Sprite sprite, const Rect& rect, Color color);

/// Keeps the borders at their size, and shrinks them only where the rectangle is too small for them.
void DrawSliced(DrawList& list, Sprite sprite, const Rect& rect, Color color, float pixelSize = 1);

/// Repeated from the lower left corner, and cut at the edges.
void DrawPattern(DrawList& list, const Material& material, const Rect& rect, Color color, float pixelSize = 1);

/// The part of the stretched sprite inside a convex polygon, whose corners are shares of `rect`.
void DrawSpritePart(DrawList& list, Sprite sprite, const Rect& rect, Color color, std::span<const Vector2> shares);

}  // namespace tavrin
