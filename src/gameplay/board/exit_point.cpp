/*
 * Ties a board cell to the look of its exit. A ribbon that enters or leaves the cell first changes
 * the graphic and is then announced by a signal, so listeners find the graphic already up to date.
 */
#include "gameplay/board/exit_point.h"

#include "core/geometry/rotation_extensions.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/exit_point_graphic.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

void ExitPoint::Init(IBlock& owner, Vector2Int direction) {
  BaseBlockMechanics::Init(owner);
  exitDirection = direction;
  graphics.Init(*this, direction);
  // An exit on the right has direction (1, 0), so the x axis is turned towards (-1, 0), into the
  // board.
  GetObject().SetRotation(RotationExtensions::LookTowards2D(Vector2(-direction)));
}

void ExitPoint::ResetObject() {
  BaseBlockMechanics::ResetObject();
  graphics.ResetObject();
}

void ExitPoint::RibbonAddedBlock(IRibbon& ribbon) {
  graphics.RibbonOverlapping(ribbon);
  Signal::Get<RibbonAttachedToExitSignal>().Dispatch(ribbon);
}

void ExitPoint::RibbonRemovedBlock(IRibbon& ribbon) {
  graphics.RibbonRemoved();
  Signal::Get<RibbonDeattachedToExitSignal>().Dispatch(ribbon);
}

Template<ExitPoint> ExitPointTemplate() {
  return {"Exit", [](Object& root) -> ExitPoint& { return root.Add<ExitPoint>(AddExitPointGraphic(root)); }};
}

bool IsExit(Vector2Int cell) { return InGameReferenceManager::BlockGrid().MechanicAt<ExitPoint>(cell) != nullptr; }

}  // namespace tavrin
