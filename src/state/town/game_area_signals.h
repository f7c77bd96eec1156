#pragma once

#include "core/signals/signal.h"
#include "state/town/game_areas.h"

namespace tavrin {

struct GameAreaProgressChangedSignal final : SignalBase<> {};
/// A building was bought, and is on record.
struct GameAreaGoalCompletedSignal final : SignalBase<const Goal&> {};
/// The area is on record, and the current area has moved on.
struct GameAreaCompletedSignal final : SignalBase<const AreaData&> {};
/// Asks the town to switch to the new current area.
struct MoveToNewGameAreaSignal final : SignalBase<> {};

}  // namespace tavrin
