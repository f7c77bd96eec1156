#pragma once

#include "ui/kit/kit.h"

namespace tavrin {

/// Pelko at the head of a screen, with two lines in his bubble.
inline kit::Piece PelkoGreeting(PelkoMood mood, std::string_view firstLine, std::string_view secondLine) {
  using namespace kit;
  const Piece lines = Column({Heading(firstLine, 46), Body(secondLine, 38)}, 4);
  return Row({PelkoFigure(mood, 220), SpeechBubble(lines).Wide()}, 44);
}

}  // namespace tavrin
