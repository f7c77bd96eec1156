/*
 * Takes ribbons back along their own path, from a tapped point, a restart or a debugging signal.
 * All of them run `Retract`, which removes one point per fixed step; they differ in whether a step
 * goes through `Move`, which can be refused, or is forced. `ResetRibbonToPoint` also keeps its tap
 * targets in line with the path as it grows and shrinks. A tapped target does not cut the ribbon
 * itself but sends a signal with its index, which the off-screen input sends too.
 */
#include "gameplay/ribbon/input/ribbon_resets.h"

#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {
namespace {

Vector2 WorldOf(Vector2Int cell) { return InGameReferenceManager::RibbonGrid().Convert(cell); }

/// Steps back until the point `index` is the head. It gives up in the end if steps are refused, or are undone by a
/// drag.
Routine Retract(Ribbon* ribbon, int index, void (*stepBack)(Ribbon&)) {
  // A reference, so the loop sees the path shrink. The ribbon must therefore outlive the routine,
  // which is why owners stop theirs on reset.
  const RibbonPoints& points = ribbon->Points();
  // With 5 points and index 2 the loop stops at 3 points, after two steps out of a budget of 10.
  // An index at or beyond the head does nothing.
  for (int attempts = 2 * points.Count(); attempts > 0 && points.Count() > index + 1; --attempts) {
    stepBack(*ribbon);
    co_await NextFixedStep();
  }
}

Routine RetractToStart(IRibbon& ribbon) {
  // Goes through `Move`, so the rules can refuse a step. The loop runs only while there are at
  // least two points, so there is always a point before the head. The lambda captures nothing and
  // becomes a plain function pointer, so the routine holds on to no temporary.
  return Retract(&AsRibbon(ribbon), 0, [](Ribbon& line) { line.Move(WorldOf(line.PointBeforeHead())); });
}

Template<ResetRibbonPoint> ResetRibbonPointTemplate() {
  return {"Reset point", [](Object& root) -> ResetRibbonPoint& {
            SetLayer(root, ObjectLayer::BoardTap);
            root.Add<Collider>({.size = {0.45f, 0.45f}});
            return root.Add<ResetRibbonPoint>();
          }};
}

}  // namespace

void ResetRibbonPoint::Init(int pointIndex, IRibbon& owner, const RibbonInputHandler& handler) {
  index = pointIndex;
  ribbon = &owner;
  inputHandler = &handler;
}

void ResetRibbonPoint::ResetObject() {
  index = -1;
  ribbon = nullptr;
  inputHandler = nullptr;
}

// False after a reset, when `ribbon` is null as well and a tap could not be answered.
bool ResetRibbonPoint::Active() const { return inputHandler && inputHandler->Active(); }

void ResetRibbonPoint::OnFingerDown(const Finger&) { Signal::Get<ResetRibbonToPointSignal>().Dispatch(*ribbon, index); }

void ResetRibbonToPoint::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  inputHandler = owner.MechanicHolder().GetMechanic<RibbonInputHandler>();
  Signal::Get<ResetRibbonToPointSignal>().AddListener(this, &ResetRibbonToPoint::ResetToPoint);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &ResetRibbonToPoint::CreatePoints);
}

void ResetRibbonToPoint::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  // Running retractions stop first, so that none goes on shortening the ribbon after this reset.
  StopAllRoutines();
  KeepPoints(0);
  inputHandler = nullptr;
  Signal::RemoveListeners<ResetRibbonToPointSignal, RibbonPositionChangedSignal>(this);
}

void ResetRibbonToPoint::CreatePoints(IRibbon& changed) {
  if (!IsMine(changed)) return;
  // The head gets no target: 4 points give targets 0 to 2, and a ribbon at its start has none.
  const int count = changed.Points().Count() - 1;
  KeepPoints(count);
  // A path changes only at its head, so the points that are left still stand where they should.
  for (int i = static_cast<int>(points.size()); i < count; ++i) {
    ResetRibbonPoint& point = SpawnManager::Spawn(pointTemplate, &GetObject());
    point.Init(i, changed, *inputHandler);
    point.GetObject().SetPosition(WorldOf(changed.Points()[i]));
    points.push_back(&point);
  }
}

void ResetRibbonToPoint::KeepPoints(int count) {
  // Removes from the head's end, so a target's place in `points` stays equal to its path index. A
  // count of 0 clears them all.
  for (; std::ssize(points) > count; points.pop_back()) SpawnManager::Despawn(*points.back());
}

void ResetRibbonToPoint::ResetToPoint(IRibbon& asked, int index) {
  // `ForceMoveBack` is used in place of `Move` so that the cut does not depend on the move rules.
  if (IsMine(asked))
    StartRoutine(Retract(&AsRibbon(asked), index, [](Ribbon& line) { line.MoveLogic().ForceMoveBack(); }));
}

Template<ResetRibbonToPoint> ResetRibbonToPointTemplate() {
  return {"Reset to point",
          [](Object& root) -> ResetRibbonToPoint& { return root.Add<ResetRibbonToPoint>(ResetRibbonPointTemplate()); }};
}

void ResetRibbonOnRestart::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  Signal::Get<RestartLevelSignal>().AddListener(this, &ResetRibbonOnRestart::ResetToStart);
}

void ResetRibbonOnRestart::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  Signal::RemoveListeners<RestartLevelSignal>(this);
}

void ResetRibbonOnRestart::ResetToStart() {
  // `RibbonInputHandler` becomes active again on the same signal, so a drag may begin while the
  // ribbon is still retreating; the limit on attempts in `Retract` covers that.
  if (GetRibbon()) StartRoutine(RetractToStart(*GetRibbon()));
}

void ResetAllTavrinToStart::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  Signal::Get<ResetAllTavrinToStartSignal>().AddListener(this, &ResetAllTavrinToStart::ResetToStart);
}

void ResetAllTavrinToStart::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  moveRoutine.Stop();
  Signal::RemoveListeners<ResetAllTavrinToStartSignal>(this);
}

void ResetAllTavrinToStart::ResetToStart() {
  // A repeated signal replaces the retreat under way; two at once would take back two points per
  // step.
  moveRoutine.Stop();
  if (GetRibbon()) moveRoutine = StartRoutine(RetractToStart(*GetRibbon()));
}

void CompleteAllTavrin::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  Signal::Get<CompleteAllTavrinSignal>().AddListener(this, &CompleteAllTavrin::FinishRibbon);
}

void CompleteAllTavrin::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  StopAllRoutines();
  levelSave = nullptr;
  Signal::RemoveListeners<CompleteAllTavrinSignal>(this);
}

// The record is taken by value, so it lives as long as the routine, whatever happens to the
// caller's copy.
Routine CompleteAllTavrin::Replay(RibbonSaveClass record) {
  co_await RetractToStart(*GetRibbon());
  // Point 0 is the start, where the retreat has just left the head. A record of 4 points gives 3
  // moves, and one with fewer than 2 points gives none.
  for (std::size_t i = 1; i < record.Points().size(); ++i) {
    co_await NextFixedStep();
    GetRibbon()->Move(WorldOf(record.Points()[i]));
  }
}

}  // namespace tavrin
