#pragma once

#include "engine/animation/clip.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// A heart of two halves, which is whole until `Crack` is played on it.
kit::Piece BrokenHeart(float height);
/// It shivers, and falls open half a second in.
Clip Crack(Object& heart);

}  // namespace tavrin
