/*
 * Turns and shows a straight mark on a crossing while a ribbon is dragged near it. The start of a
 * drag and each later change of position lead to OnRibbonMoved, which decides on showing first and
 * on the angle second. The end of a drag and a reset both hide the mark through the same method.
 */
#include "gameplay/blocks/cells/double_dot_wall.h"

#include "core/animation/animator_constants.h"
#include "core/geometry/rotation_extensions.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

using AnimatorConstants::Shown;

void DoubleDotWall::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &DoubleDotWall::OnDragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &DoubleDotWall::OnStopedDragging);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &DoubleDotWall::OnRibbonMoved);
}

void DoubleDotWall::ResetObject() {
  BaseBlockMechanics::ResetObject();
  OnStopedDragging();
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging, RibbonPositionChangedSignal>(this);
}

void DoubleDotWall::OnDragging(IRibbon& ribbon, const Finger&) {
  // Has to be set before the call below, which returns at once when no drag is on.
  dragging = true;
  OnRibbonMoved(ribbon);
}

void DoubleDotWall::OnStopedDragging() {
  dragging = false;
  animator.SetBool(Shown, false);
}

void DoubleDotWall::OnRibbonMoved(IRibbon& ribbon) {
  if (!dragging) return;
  const bool show = ShouldShow(ribbon);
  // The angle is left alone when the mark is to hide, so it does not turn while it fades out.
  if (show) GetObject().SetRotation(GetCorrectRotation(ribbon));
  animator.SetBool(Shown, show);
}

bool DoubleDotWall::ShouldShow(IRibbon& ribbon) const {
  const Vector2Int offset = ribbon.Head() - Cell();
  // The count is tested first because a ribbon of one point has no point before its head. A head
  // that has just stepped off the cell is still next to it, and this keeps the mark from showing
  // behind it.
  const bool justLeft = ribbon.Points().Count() > 1 && ribbon.PointBeforeHead() == Cell();
  if (std::abs(offset.x) + std::abs(offset.y) > 1 || justLeft) return false;
  return ribbon.Head() == Cell() || AsRibbon(ribbon).MoveLogic().IsMovePossible(Vector2(Cell()));
}

float DoubleDotWall::GetCorrectRotation(const IRibbon& ribbon) const {
  // The line runs between the head and the cell, or the point before the head once the head is on
  // the cell. For a head on (2, 2) that came from (1, 2) it is (1, 0), and the quarter turn below
  // makes it (0, 1).
  const Vector2Int along = ribbon.Head() - (ribbon.Head() == Cell() ? ribbon.PointBeforeHead() : Cell());
  return RotationExtensions::LookTowards2D(Vector2(-along.y, along.x));
}

Template<DoubleDotWall> DoubleDotWallTemplate() {
  return {
      "DoubleDotWall", [](Object& root) -> DoubleDotWall& {
        auto& mark = AddSprite(root, "board/tunnel/straight_on", {.sortingLayer = SortingLayers::kEffects});
        return root.Add<DoubleDotWall>(root.Add<Animator>(AnimatorController().Switch(Shown, FadingMark(mark, 0.1f))));
      }};
}

}  // namespace tavrin
