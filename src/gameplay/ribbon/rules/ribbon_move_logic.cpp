/*
 * Turns a wanted cell into one step of the ribbon: the rules for growing are asked first, then
 * those for going back, and a step that fails both is only signalled. `Enqueue` and `Dequeue`
 * change the points, then tell the receivers, then dispatch the signals, so listeners find the
 * ribbon grid up to date.
 */
#include "gameplay/ribbon/rules/ribbon_move_logic.h"

#include "gameplay/board/block_grid.h"
#include "gameplay/level/in_game_constant.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

RibbonMoveLogic::RibbonMoveLogic(Ribbon& ribbon, PerformantQueue<Vector2Int>& pointsList)
    : ribbon(ribbon), pointsList(pointsList) {
  const BlockGrid& blocks = InGameReferenceManager::BlockGrid();
  RibbonGrid& ribbons = InGameReferenceManager::RibbonGrid();

  // One rule object in both lists. When going back, it refuses a cell where another ribbon's head
  // rests, unless the two cross there.
  const auto ends = std::make_shared<DontOverlapRibbonEnds>(blocks, ribbons, /*testStart=*/false, /*testEnd=*/true);
  blockers = std::make_shared<RibbonBlockersTest>(blocks, ribbons);
  addPointTests = {
      std::make_shared<DefaultRibbonTest>(),
      std::make_shared<RibbonDistanceTest>(),
      std::make_shared<OnlyUseGridRibbonTest>(blocks, ribbons),
      std::make_shared<RibbonOverlapTest>(blocks, ribbons),
      ends,
      blockers,
      std::make_shared<RibbonPerpendicularTest>(blocks, ribbons),
      std::make_shared<RibbonDoubleDotTurnTest>(blocks, ribbons),
  };
  removePointTests = {std::make_shared<RemoveRibbonPointTest>(), ends};
  eventReceivers.push_back(std::make_unique<AddRibbonToGrid>(ribbons));
  eventReceivers.push_back(std::make_unique<SendLineEventToBlock>(blocks));
}

void RibbonMoveLogic::Init() {
  // Reads the blocks of the board, so they have to be in place by now.
  blockers->CollectWorldBlockers();
  // Adds at the end, so the queue has to be empty for this cell to become the start.
  Enqueue(InGameReferenceManager::BlockGrid().Convert(ribbon.GetObject().Position()));
}

bool RibbonMoveLogic::Move(Vector2Int gridPosition) {
  // A step back is not mistaken for growth: `RibbonOverlapTest` refuses the point before the head,
  // even on a crossing.
  if (PerformAddTests(gridPosition)) {
    Enqueue(gridPosition);
  } else if (PerformRemoveTests(gridPosition)) {
    Dequeue();
  } else {
    Signal::Get<InvalidRibbonMoveSignal>().Dispatch(ribbon, gridPosition);
    return false;
  }
  return true;
}

bool RibbonMoveLogic::IsMovePossible(Vector2 position) const {
  const Vector2Int cell = InGameReferenceManager::RibbonGrid().Convert(position);
  return PerformAddTests(cell) || PerformRemoveTests(cell);
}

bool RibbonMoveLogic::ForceMoveBack() {
  // The start is never given up. From 3 points this leaves 2 and returns true; from 2 it leaves 1
  // and returns false.
  if (pointsList.Count() > 1) Dequeue();
  return pointsList.Count() > 1;
}

bool RibbonMoveLogic::PerformAddTests(Vector2Int cell) const {
  // A ribbon at the limit cannot grow but can still go back.
  return pointsList.Count() < InGameConstant::MAX_RIBBON_POINTS && PerformIRibbonTest(cell, addPointTests);
}

bool RibbonMoveLogic::PerformIRibbonTest(Vector2Int cell, const Tests& tests) const {
  return std::ranges::all_of(tests, [&](const auto& test) { return test->TestRibbon(ribbon, cell); });
}

void RibbonMoveLogic::Enqueue(Vector2Int cell) {
  pointsList.Enqueue(cell);
  for (const auto& receiver : eventReceivers) receiver->AddedPoint(ribbon, cell);
  Signal::Get<RibbonPositionChangedSignal>().Dispatch(ribbon);
  if (pointsList.Count() >= 2) {
    Signal::Get<RibbonMovedSignal>().Dispatch({&ribbon, true, pointsList.Peek(2), pointsList.Peek()});
  }
}

Vector2Int RibbonMoveLogic::Dequeue() {
  // Takes the newest point. The receivers hear of it afterwards, when `Head` is already the cell
  // before it.
  const Vector2Int cell = pointsList.Dequeue();
  for (const auto& receiver : eventReceivers) receiver->RemovedPoint(ribbon, cell);
  Signal::Get<RibbonPositionChangedSignal>().Dispatch(ribbon);
  // For a path A, B, C, the old position is C and the new one is B.
  if (pointsList.Count() >= 1) Signal::Get<RibbonMovedSignal>().Dispatch({&ribbon, false, cell, pointsList.Peek()});
  return cell;
}

}  // namespace tavrin
