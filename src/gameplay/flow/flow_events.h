#pragma once

#include "core/events/game_event.h"
#include "engine/run/run.h"

namespace tavrin {

/// What the popups tell the level.
struct LevelFlowEvents {
  /// The clock of a pack's first level starts; that of a later level starts.
  GameEvent startTimer;
  GameEvent nextLevelTimerStart;
  /// The player has just bought a hint in order to use it.
  GameEvent boughtHint;
};

inline LevelFlowEvents& FlowEvents() { return PerRun<LevelFlowEvents>(); }

}  // namespace tavrin
