#pragma once

#include "core/events/game_event.h"
#include "engine/run/run.h"

namespace tavrin {

/// What passes between the lessons on the board and their popups.
struct TutorialGameEvents {
  /// Pelko has introduced himself, and the first level begins.
  GameEvent initGameplay;
  /// Whether the first level is veiled.
  BoolGameEvent fadeLevelMask;
  /// A ribbon is on an exit of an unsolved board; a ribbon has left an exit.
  GameEvent incompletePath;
  GameEvent detachedRibbon;
};

inline TutorialGameEvents& TutorialEvents() { return PerRun<TutorialGameEvents>(); }

}  // namespace tavrin
