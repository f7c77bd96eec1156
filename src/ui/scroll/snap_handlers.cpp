/*
 * Finds the child nearest to a point and uses it twice: to pull a strip towards its snap point
 * frame by frame, and to report which child counts as selected. Both read world positions afresh
 * at each call, so neither has to be told when children move, appear or go.
 */
#include "ui/scroll/snap_handlers.h"

#include "engine/time/time.h"

namespace tavrin {

Object* ClosestChild(const UIRect& itemsParent, const UIRect& point) {
  const auto children = itemsParent.GetObject().Children();
  const auto closest = std::ranges::min_element(children, {}, [&point](const auto& child) {
    return SquaredLength(child->Position() - point.GetObject().Position());
  });
  return closest == children.end() ? nullptr : closest->get();
}

Vector2 SnapStep(const Object& child, const UIRect& snapPoint, float snapForce) {
  // The distance is in the world and the step in the canvas's much smaller pixels, which is what lets this settle.
  const Vector2 way = snapPoint.GetObject().Position() - child.Position();
  const float distance = glm::length(way);
  const Vector2 step = Normalized(way) * snapForce * Time::Delta();
  // With a force of 30 and a frame of 0.02 seconds the step is 0.6 long. If only 0.5 is left, it
  // is scaled to 0.3 and so stays short of the point.
  return glm::length(step) > distance ? step * distance : step;
}

Vector2 NormalSnapHandler::UpdateSnap(ScrollableDirection) {
  const Object* closest = ClosestChild(itemsParent, snapPoint);
  // A chosen child is the target only until it is itself the closest. After that the nearest-child
  // rule holds it, so a later drag can settle on another child.
  if (selectChild.Get() == closest) selectChild = nullptr;
  const Object* target = selectChild ? selectChild.Get() : closest;
  return target ? SnapStep(*target, snapPoint, snapForce) : Vector2();
}

void NormalSnapHandler::Select(int index, const IScrollSelection&) {
  const Object& items = itemsParent.GetObject();
  selectChild = index >= 0 && index < items.ChildCount() ? &items.Child(index) : nullptr;
}

DistanceBasedSelectionHandler::DistanceBasedSelectionHandler(UIRect& center, UIRect& itemsParent)
    : center(center), itemsParent(itemsParent) {
  UpdateSelection();
}

void DistanceBasedSelectionHandler::UpdateSelection() {
  const Object* closest = ClosestChild(itemsParent, center);
  // Losing the last child resets the index without telling the listeners. A child that appears
  // later is announced even at index 0, since that differs from -1.
  if (!closest) {
    selected = -1;
  } else if (const int index = closest->SiblingIndex(); std::exchange(selected, index) != index) {
    OnSelectedChanged.Dispatch(index);
  }
}

}  // namespace tavrin
