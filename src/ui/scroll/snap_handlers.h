#pragma once

#include "engine/canvas/ui_rect.h"
#include "ui/scroll/scroll_strategies.h"

namespace tavrin {

/// The child that is nearest to `point` in the world, the first of equals; null if there is none.
Object* ClosestChild(const UIRect& itemsParent, const UIRect& point);
/// One frame's pull of `child` towards `snapPoint`, at `snapForce` units a second. It weakens over the last stretch.
Vector2 SnapStep(const Object& child, const UIRect& snapPoint, float snapForce);

/// Pulls the nearest child, or the one that was selected, to a point.
class NormalSnapHandler final : public IScrollSnapHandler {
 public:
  NormalSnapHandler(UIRect& itemsParent, UIRect& snapPoint, float snapForce)
      : itemsParent(itemsParent), snapPoint(snapPoint), snapForce(snapForce) {}

  Vector2 UpdateSnap(ScrollableDirection direction) override;
  /// An index without a child chooses none.
  void Select(int index, const IScrollSelection& selection) override;

 private:
  UIRect& itemsParent;
  UIRect& snapPoint;
  float snapForce;
  Handle<Object> selectChild;
};

/// Selects the child that is nearest to a point; -1 while there is none.
class DistanceBasedSelectionHandler final : public IScrollSelection {
 public:
  DistanceBasedSelectionHandler(UIRect& center, UIRect& itemsParent);

  int Selected() const override { return selected; }
  void UpdateSelection() override;
  /// The selection follows the positions alone.
  void Select(int) override {}

 private:
  UIRect& center;
  UIRect& itemsParent;
  int selected = -1;
};

}  // namespace tavrin
