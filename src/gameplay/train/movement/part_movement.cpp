/*
 * Drives the parts of a train along one shared list of waypoints, which the engine fills and the
 * others only read. Signals choose the active sequence: a glide to the waiting place, then a delay
 * and the first run when the track is complete, then an endless lap from the first waypoint. In
 * each fixed step a part advances its sequence by the engine's speed and turns to the way it has
 * come. The engine alone reports decision points, a freed track and finished laps.
 */
#include "gameplay/train/movement/part_movement.h"

#include "engine/time/time.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/train/train_settings.h"

namespace tavrin {
namespace {

using MovementHelper::kLeadLength;
using MoveUtils::PositionTween;

/// Waypoints of the lead-in: an engine glides in from three cells out, and waits one cell out.
constexpr std::size_t kGlideStart = kLeadLength - 3;
constexpr std::size_t kWaitingPlace = kLeadLength - 1;
// Index 5, four cells before the start cell at 9. It is an int to be compared with
// GetClosestIndex, which can give -1.
constexpr int kDecisionPoint = kLeadLength - 4;

}  // namespace

void PartMovement::Bind(ITrain& owner, const Waypoints& path) {
  train = &owner;
  waypoints = &path;
  // For the engine this fills the very list that `path` refers to. The other parts index what it
  // left there, so binding one of them before the engine would read an empty list.
  PreparePath();
  // Where the glide will begin, or the part would show for a frame somewhere else.
  const Vector2 inwards = ToVector2(path[kGlideStart].outDirection);
  Place(PositionFromEngine(path[kGlideStart].Position(), inwards), inwards);

  Signal::Get<TrainTrackCompleted>().AddListener(this, &PartMovement::TrackCompleted);
  Signal::Get<TrainTrackDestroyed>().AddListener(this, &PartMovement::TrackDestroyed);
  Signal::Get<RespawnTrainAtStartSignal>().AddListener(this, &PartMovement::TrainRespawned);
  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, &PartMovement::LevelStartAnimation);
}

void PartMovement::ResetObject() {
  train = nullptr;
  // CustomUpdate reads the train only while there is a sequence, so the two must go together.
  activeSequence.reset();
  Signal::RemoveListeners<TrainTrackCompleted, TrainTrackDestroyed, RespawnTrainAtStartSignal,
                          LevelStartAnimation_StartSignal>(this);
}

void PartMovement::CustomUpdate() {
  // Held here, since its end puts the next one in its place.
  if (const auto sequence = activeSequence) {
    sequence->Update(GetObject(), train->Engine().CurrentSpeed() * Time::kFixedDelta);
  }
  const Vector2 position = GetObject().Position();
  // The old point stays until the heading changes, so steps too short to give a heading add up
  // until they do.
  if (MovementHelper::SetRotation(rotatedTransform, prevPosition, position)) prevPosition = position;
}

void PartMovement::LevelStartAnimation() {
  if (!train) return;
  PreparePath();
  const Vector2 inwards = ToVector2((*waypoints)[kGlideStart].outDirection);
  const Vector2 from = PositionFromEngine((*waypoints)[kGlideStart].Position(), inwards);
  Place(from, inwards);
  activeSequence = std::make_shared<MoveUtils::Sequence>();
  // Two cells long, from index 6 to 8. Once done, the spent sequence stays active but moves
  // nothing, and so the part waits there.
  activeSequence->Append(PositionTween(from, PositionFromEngine((*waypoints)[kWaitingPlace].Position(), inwards)));
}

void PartMovement::TrainRespawned(ITrain& other) {
  if (&other == train) LevelStartAnimation();
}

void PartMovement::TrackCompleted(ITrain& other) {
  if (&other != train) return;
  PreparePath();
  const auto path = MovementHelper::CreateMoveSequence(*waypoints, kWaitingPlace, waypoints->size());
  activeSequence = std::make_shared<MoveUtils::Sequence>();
  activeSequence->Append(MoveUtils::DelayTween(Trains().moveDelay.GetValue()));
  // Leads each part from where it stands to the same waypoint. A carriage 2.6 behind has that much
  // further to go, which keeps its gap on the whole path.
  activeSequence->Append(PositionTween(GetObject().Position(), (*waypoints)[kWaitingPlace].Position()));
  activeSequence->Append(path);
  // The outer sequence reports only its own three pieces, so the steps inside the path need a
  // listener of their own.
  path->OnStepCompleted.AddListener(this, &PartMovement::SendSignals);
  activeSequence->OnStepCompleted.AddListener(this, &PartMovement::SendSignals);
  activeSequence->OnCompleted.AddListener(this, &PartMovement::FirstLoopCompleted);
}

void PartMovement::TrackDestroyed(ITrain& other) {
  if (&other == train) activeSequence.reset();
}

void PartMovement::FirstLoopCompleted() {
  SendLoopCompletedSignal();
  PlaceAtLapStart();
  activeSequence = MovementHelper::CreateMoveSequence(*waypoints, 0, waypoints->size());
  activeSequence->SetLoop(true);
  activeSequence->OnStepCompleted.AddListener(this, &PartMovement::SendSignals);
  activeSequence->OnLoopCompleted.AddListener(this, &PartMovement::SendLoopCompletedSignal);
  activeSequence->OnLoopCompleted.AddListener(this, &PartMovement::PlaceAtLapStart);
}

void PartMovement::Place(Vector2 position, Vector2 heading) {
  GetObject().SetPosition(position);
  rotatedTransform.SetRotation(AngleOf(heading));
  // Without this the next update would take the jump for a heading.
  prevPosition = position;
}

void PartMovement::PlaceAtLapStart() {
  Place(waypoints->front().Position(), ToVector2(waypoints->front().outDirection));
}

void EngineMovement::Init(const IEngine& engine) {
  speedHandler.Init(engine);
  Bind(*engine.GetTrain(), waypoints);
}

void EngineMovement::ResetObject() {
  PartMovement::ResetObject();
  waypoints.clear();
  speedHandler.ResetObject();
}

void EngineMovement::CustomUpdate() {
  // Comes first, so that the engine moves at the speed of this step.
  speedHandler.CustomUpdate();
  PartMovement::CustomUpdate();
}

void EngineMovement::PreparePath() { MovementHelper::PopulateWaypoints(*GetTrain().GetRibbon(), waypoints); }

void EngineMovement::SendSignals() {
  const int closest = MovementHelper::GetClosestIndex(waypoints, GetObject().Position());
  if (closest == kDecisionPoint) Signal::Get<TrainOnDecisionPointSignal>().Dispatch(GetTrain());
  const auto head = std::ssize(waypoints) - 1 - static_cast<int>(kLeadLength);
  // Free once the engine is as many cells past the head as it has carriages: with the head at 13
  // and 3 carriages, at index 16. The lead-out ends 9 cells past the head, so this holds for 9
  // carriages at most.
  if (closest - std::ssize(GetTrain().Carriages()) == head) Signal::Get<TrackFreeSignal>().Dispatch();
}

void EngineMovement::SendLoopCompletedSignal() { Signal::Get<TrainLoopCompletedSignal>().Dispatch(GetTrain()); }

void CarriageMovement::Init(const ICarriage& part, const Waypoints& path) {
  parent = &part;
  Bind(*part.GetTrain(), path);
}

void ConnectorMovement::Init(const ITrainPart& part, const Waypoints& path) {
  frontPart = &part;
  Bind(*part.GetTrain(), path);
}

}  // namespace tavrin
