#pragma once

#include <utility>
#include <vector>

#include "core/game/colors.h"
#include "core/game/level_identity.h"
#include "core/grid/direction.h"
#include "core/signals/signal.h"

namespace tavrin {

class IRibbon;
class ITrain;
class ITrainPart;

// The start of a level. Input is blocked from the first to the second.

struct LevelStartAnimation_StartSignal final : SignalBase<> {};
struct LevelStartAnimation_EndSignal final : SignalBase<> {};

// Block mechanics.

/// The exit's cell, and whether its key is collected: true shows the exit's effects, false hides them.
struct LockExitSignal final : SignalBase<Vector2Int, bool> {};
/// Whether a head may enter this cell has to be asked again.
struct ForceUpdateBlockedMove final : SignalBase<Vector2Int> {};

enum class DisplaceImpactType { Normal, Large };
/// Knocks the dots around this cell aside.
struct DisplaceBlocksAroundSignal final : SignalBase<Vector2Int, DisplaceImpactType> {
  using ImpactType = DisplaceImpactType;
};
struct ShowPathCompleteVFXSignal final : SignalBase<Vector2Int> {};

// Powerups, hints and clues.

/// A ribbon and its way, from the start cell to the exit.
struct ShowHintSignal final : SignalBase<IRibbon&, std::vector<Vector2Int>> {};
struct ColorBlackDotsSignal final : SignalBase<std::vector<std::pair<Vector2Int, ColorPallet>>> {};
struct ShowEndBlockSignal final : SignalBase<> {};
struct ShowRibbonClue final : SignalBase<IRibbon&, Direction> {};
struct HideRibbonClue final : SignalBase<> {};
struct TurnCounterChanged final : SignalBase<int> {};

// Trains and passengers.

/// The train may run.
struct TrainTrackCompleted final : SignalBase<ITrain&> {};
struct TrainTrackDestroyed final : SignalBase<ITrain&> {};
struct RespawnTrainAtStartSignal final : SignalBase<ITrain&> {};
/// One train at a time holds the track that they all share.
struct TrackOccupiedSignal final : SignalBase<ITrain&> {};
struct TrackFreeSignal final : SignalBase<> {};
struct TrainLoopCompletedSignal final : SignalBase<ITrain&> {};
struct TrainOnDecisionPointSignal final : SignalBase<ITrain&> {};
struct TrainEngineEnteredSignal final : SignalBase<ITrain&, Vector2> {};
struct TrainCarriageEnteredSignal final : SignalBase<ITrain&, Vector2> {};
struct BounceTrainPart final : SignalBase<ITrainPart&> {};
/// A passenger's colour, and the index of the carriage that it boards or leaves.
struct SimPickedUpSignal final : SignalBase<RibbonColor, int> {};
struct SimReleasedSignal final : SignalBase<RibbonColor, int> {};

// Tutorials.

/// Whether the board takes input.
struct TutorialToggleInputSignal final : SignalBase<bool> {};
struct TutorialActiveTransitionCircleSignal final : SignalBase<bool> {};
struct TutorialCompletedSignal final : SignalBase<LevelInformation> {};

}  // namespace tavrin
