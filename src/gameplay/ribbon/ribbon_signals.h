#pragma once

#include "core/signals/signal.h"
#include "engine/input/finger.h"
#include "engine/math/vector.h"

namespace tavrin {

class IRibbon;

// One step, in this order and all within `Ribbon::Move`.

/// A point was added or removed, and the cell's mechanics have been told. Exits and the win are judged in here.
struct RibbonPositionChangedSignal final : SignalBase<IRibbon&> {};

struct RibbonMoveData {
  IRibbon* ribbon = nullptr;
  bool isForward = true;
  /// The head's cell before and after the step.
  Vector2Int oldPosition;
  Vector2Int newPosition;
};

/// Not raised for a ribbon's first point.
struct RibbonMovedSignal final : SignalBase<RibbonMoveData> {
  using MoveData = RibbonMoveData;
};

// A step into this cell was refused: first by the rules, then by the ribbon.

struct InvalidRibbonMoveSignal final : SignalBase<IRibbon&, Vector2Int> {};
struct RibbonWrongMoveSignal final : SignalBase<IRibbon&, Vector2Int> {};

// Drags.

struct TavrinStartedDragging final : SignalBase<IRibbon&, Finger> {};
struct TavrinStoppedDragging final : SignalBase<IRibbon&> {};

// Exits.

/// The ribbon covers an exit's cell, or no longer does, whether the exit is right or not.
struct RibbonAttachedToExitSignal final : SignalBase<IRibbon&> {};
struct RibbonDeattachedToExitSignal final : SignalBase<IRibbon&> {};
/// The head is on an exit and the level can still be finished. The ribbon is locked until a restart.
struct RibbonConnectedToValidExitSignal final : SignalBase<IRibbon&> {};
struct RibbonConnectedToInvalidExitSignal final : SignalBase<IRibbon&> {};

// The rest.

struct RibbonInitializedSignal final : SignalBase<IRibbon&> {};
/// The most moves, and the count now.
struct RibbonCounterChanged final : SignalBase<IRibbon&, int, int> {};
/// Asks to pull the ribbon back until the point with this index is its head.
struct ResetRibbonToPointSignal final : SignalBase<IRibbon&, int> {};
struct ResetAllTavrinToStartSignal final : SignalBase<> {};
struct CompleteAllTavrinSignal final : SignalBase<> {};

}  // namespace tavrin
