/*
 * Passes on each point that a ribbon gains or loses, to the ribbon grid and to the mechanics of
 * the block there. `RibbonMoveLogic` has the grid's receiver first in its list, so the mechanics
 * already find the change in the ribbon grid.
 */
#include "gameplay/ribbon/rules/ribbon_event_receivers.h"

#include "gameplay/board/block_grid.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {
namespace {

// The event is a member pointer, so one loop serves gaining and losing. A cell without a block has
// nobody to tell.
void Tell(Block* block, void (IBlockRibbonEventReceiver::*event)(IRibbon&), Ribbon& line) {
  if (!block) return;
  for (auto* receiver : block->MechanicHolder().GetMechanicsOptimized<IBlockRibbonEventReceiver>()) {
    (receiver->*event)(line);
  }
}

}  // namespace

void AddRibbonToGrid::AddedPoint(Ribbon& line, Vector2Int point) { grid.Add(point, line); }

void AddRibbonToGrid::RemovedPoint(Ribbon& line, Vector2Int point) { grid.Remove(point, line); }

void SendLineEventToBlock::AddedPoint(Ribbon& line, Vector2Int point) {
  Tell(grid.Get(point), &IBlockRibbonEventReceiver::RibbonAddedBlock, line);
}

void SendLineEventToBlock::RemovedPoint(Ribbon& line, Vector2Int point) {
  Tell(grid.Get(point), &IBlockRibbonEventReceiver::RibbonRemovedBlock, line);
}

}  // namespace tavrin
