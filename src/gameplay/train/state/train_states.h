#pragma once

#include "core/collections/performant_list.h"
#include "core/data/enum_names.h"
#include "gameplay/train/state/state_machine.h"
#include "gameplay/train/train_interfaces.h"

namespace tavrin {

// Trains can take turns on a shared track, but every level gives each its own. So only `Stoped` and `Moving` occur.

enum class MovementState { Stoped, Waiting, Moving, Haste, Frozen };
TAVRIN_ENUM_NAMES(MovementState, Stoped, Waiting, Moving, Haste, Frozen)

enum class TrackState { Connected, Disconnected, Uncertain };
enum class PlayAreaState { Free, Occupied };
enum class TrainTriggerId { OtherTrackCompleted, OnDecisionPoint, LoopCompleted };

/// The facts that one train's guards read, kept up to date from the level's signals.
class BuilderStorage final : public Tracked {
 public:
  void Init(const ITrain& train);
  void Reset();

  const ITrain* trackOccupiedBy = nullptr;
  TrackState trackState = TrackState::Disconnected;
  PlayAreaState playAreaState = PlayAreaState::Free;

 private:
  void Connect() { trackState = TrackState::Connected; }
  void Disconnect() { trackState = TrackState::Disconnected; }
  void RibbonConnected(IRibbon& connected);

  const IRibbon* ribbon = nullptr;
};

/// Fills a machine with a train's states and transitions. It must outlive the machine, whose guards read it.
class StateMachineBuilder final {
 public:
  StateMachineBuilder(const BuilderStorage& storage, TriggerHolder<TrainTriggerId>& triggers)
      : storage(storage), triggers(triggers) {}

  void Init(const ITrain& owner) { train = &owner; }
  void Reset() { train = nullptr; }
  void Build(StateMachine<MovementState>& machine);

 private:
  const ITrain* train = nullptr;
  const BuilderStorage& storage;
  TriggerHolder<TrainTriggerId>& triggers;
};

/// Raises the signals that go with a change of state.
class StateTransitionLogic final {
 public:
  void Init(ITrain& owner) { train = &owner; }
  void Reset() { train = nullptr; }
  void Handle(MovementState old, MovementState current) const;

 private:
  ITrain* train = nullptr;
};

/// The trains that wait for the shared track, first come first.
class TrackQueueHelper final {
 public:
  /// Empties it, at each level's start.
  static void Init() { Queue().Clear(); }
  static bool IsQueueEmpty() { return Queue().Count() == 0; }
  static bool IsOnTop(const ITrain& train) { return !IsQueueEmpty() && Queue()[0] == &train; }
  static void Enque(const ITrain& train);
  static void Remove(const ITrain& train);

 private:
  static PerformantList<const ITrain*>& Queue();

  PerformantList<const ITrain*> queue{8};
};

}  // namespace tavrin
