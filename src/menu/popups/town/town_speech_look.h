#pragma once

#include "engine/animation/animator.h"
#include "ui/kit/kit.h"

namespace tavrin {

/// A speech bubble beside the Pelko who stands before the town. Its tail is its pivot.
kit::Piece TownBubble(const kit::Piece& content);
/// A sentence for it.
kit::Piece TownSentence(const kit::Words& words);
/// A hand that taps, on and on, with its fingertip on this piece's place.
kit::Piece TappingHand();
/// The same, swiping to the left.
kit::Piece SwipingHand();

}  // namespace tavrin
