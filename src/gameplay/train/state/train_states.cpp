/*
 * Holds the rules by which a train stops, waits and runs. The storage keeps what is known of track
 * and play area, the builder turns that and the one-shot triggers into guarded transitions, and
 * the transition logic sends the signals that follow from a change. Trains that wait share one
 * queue, which they join on Waiting and leave on Moving or Stoped.
 */
#include "gameplay/train/state/train_states.h"

#include "core/signals/level_signals.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

using enum MovementState;

void BuilderStorage::Init(const ITrain& train) {
  ribbon = train.GetRibbon();
  trackOccupiedBy = nullptr;
  trackState = TrackState::Disconnected;
  playAreaState = PlayAreaState::Free;
  Signal::Get<RestartLevelSignal>().AddListener(this, &BuilderStorage::Disconnect);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &BuilderStorage::Connect);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &BuilderStorage::RibbonConnected);
}

void BuilderStorage::Reset() {
  ribbon = nullptr;
  Signal::RemoveListeners<RestartLevelSignal, LevelCompletedSignal, RibbonConnectedToValidExitSignal>(this);
}

void BuilderStorage::RibbonConnected(IRibbon& connected) {
  // The signal comes for any ribbon, so each storage picks out its own.
  if (&connected == ribbon) Connect();
}

// The order of adding is the order of asking, and the first guard that holds wins. The guards read
// the storage and the train through `this` when asked, so Build can run before Init, but the
// builder must stay at its address.
void StateMachineBuilder::Build(StateMachine<MovementState>& machine) {
  using enum TrainTriggerId;
  const auto connected = [this] { return storage.trackState == TrackState::Connected; };
  const auto disconnected = [this] { return storage.trackState == TrackState::Disconnected; };
  const auto uncertain = [this] { return storage.trackState == TrackState::Uncertain; };
  const auto free = [this] { return storage.playAreaState == PlayAreaState::Free; };
  const auto itsTurn = [this] { return TrackQueueHelper::IsQueueEmpty() || TrackQueueHelper::IsOnTop(*train); };

  for (const MovementState state : {Stoped, Waiting, Moving, Haste, Frozen}) machine.AddState(state);
  machine.AddTransition(Stoped, Waiting, [=] { return connected() && !free(); });
  machine.AddTransition(Stoped, Moving, [=] { return connected() && free(); });
  machine.AddTransition(Waiting, Moving, [=] { return connected() && free() && itsTurn(); });
  machine.AddTransition(Waiting, Stoped, disconnected);
  // The trigger must come last in the guard, since asking uses it up. When the area is free, the
  // first half fails, the trigger is left alone and the next transition can still take it.
  machine.AddTransition(Moving, Waiting, [=, this] { return !free() && triggers.IsSet(OnDecisionPoint); });
  machine.AddTransition(Moving, Moving, [=, this] { return free() && triggers.IsSet(OnDecisionPoint); });
  machine.AddTransition(Moving, Stoped, disconnected);
  machine.AddTransition(Moving, Haste,
                        [this] { return storage.trackOccupiedBy == train && triggers.IsSet(OtherTrackCompleted); });
  machine.AddTransition(Moving, Frozen, uncertain);
  machine.AddTransition(Haste, Moving, [this] { return triggers.IsSet(LoopCompleted); });
  machine.AddTransition(Haste, Stoped, disconnected);
  machine.AddTransition(Haste, Frozen, uncertain);
  machine.AddTransition(Frozen, Moving, connected);
  machine.AddTransition(Frozen, Stoped, disconnected);
}

void StateTransitionLogic::Handle(MovementState old, MovementState current) const {
  switch (current) {
    case Stoped:
      TrackQueueHelper::Remove(*train);
      // This must go before the respawn signal: PartMovement drops its sequence on the first and
      // starts its glide on the second, so the other order would lose the glide.
      if (old != Stoped) Signal::Get<TrainTrackDestroyed>().Dispatch(*train);
      if (old != Stoped && old != Waiting) Signal::Get<RespawnTrainAtStartSignal>().Dispatch(*train);
      return;
    case Waiting:
      TrackQueueHelper::Enque(*train);
      break;
    case Moving:
      TrackQueueHelper::Remove(*train);
      Signal::Get<TrackOccupiedSignal>().Dispatch(*train);
      break;
    case Haste:
    case Frozen:
      return;
  }
  // Sent only on leaving Stoped, for Waiting and Moving alike. A return from Haste or Frozen to
  // Moving must not send it, or the parts would begin their first run again.
  if (old == Stoped) Signal::Get<TrainTrackCompleted>().Dispatch(*train);
}

PerformantList<const ITrain*>& TrackQueueHelper::Queue() { return PerRun<TrackQueueHelper>().queue; }

void TrackQueueHelper::Enque(const ITrain& train) {
  // A train stands in the queue once at most, so a single removal takes it out.
  if (!Queue().Contains(&train)) Queue().Add(&train);
}

void TrackQueueHelper::Remove(const ITrain& train) {
  // Also called for trains that never queued, such as one that goes straight from Stoped to
  // Moving.
  if (Queue().Contains(&train)) Queue().RemoveSlow(Queue().IndexOf(&train));
}

}  // namespace tavrin
