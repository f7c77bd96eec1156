/*
 * Builds one graphic for each data item under a movable rectangle and runs the scrolling frame by
 * frame. Init stores the data and creates the children, and until then updates do nothing. Each
 * later update moves the rectangle by the drag and, if the drag handler asks for it, the snap, and
 * only then lets layout and selection work from the new position. ResetObject stops the updates
 * until the next Init.
 */
#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"
#include "engine/scene/template.h"
#include "ui/scroll/scroll_strategies.h"

namespace tavrin {

/// A strip with one child graphic for each item of data, moved by the four strategies that a subclass supplies.
template <class Data, std::derived_from<IScrollChildGraphic<Data>> Child>
class UIScroll : public Component, public virtual IReset {
 public:
  /// `childParent` is the rectangle that moves.
  UIScroll(ScrollableDirection direction, UIRect& childParent, Template<Child> childTemplate)
      : direction(direction), childParent(childParent), childTemplate(std::move(childTemplate)) {}

  virtual void Init(std::vector<Data> data) {
    childrenData = std::move(data);
    CreateChildren();
    initialized = true;
  }

  /// Destroys the children.
  void ResetObject() override {
    initialized = false;
    for (const Handle<Child>& child : childrenGraphicArray) {
      if (child) child->GetObject().Destroy();
    }
  }

  // The selection handler comes last, so the other three can still read the previous selection
  // from the reference they are given.
  virtual void Select(int index) {
    DragHandler().Select(index, SelectionHandler());
    SnapHandler().Select(index, SelectionHandler());
    LayoutHandler().Select(index, SelectionHandler());
    SelectionHandler().Select(index);
  }

  const std::vector<Data>& ChildrenData() const { return childrenData; }
  const std::vector<Handle<Child>>& ChildrenGraphicArray() const { return childrenGraphicArray; }

 protected:
  virtual IScrollDragHandler& DragHandler() = 0;
  virtual IScrollLayoutHandler& LayoutHandler() = 0;
  virtual IScrollSnapHandler& SnapHandler() = 0;
  virtual IScrollSelection& SelectionHandler() = 0;

  virtual void CreateChildren() {
    // This only forgets the handles. Destroying the graphics is the work of ResetObject, which
    // therefore has to run before a second Init.
    childrenGraphicArray.clear();
    for (const Data& data : childrenData) {
      // Graphics are added in the order of the data, so the same index finds an item and its
      // graphic.
      childrenGraphicArray.emplace_back(childTemplate.Instantiate(&childParent.GetObject()))->SetData(data);
    }
  }

  void OnUpdate() override {
    if (!initialized) return;
    // Snapping is off unless the drag handler turns it on in this frame.
    bool shouldSnap = false;
    Vector2 movement = DragHandler().UpdateMovement(direction, shouldSnap);
    if (shouldSnap) movement += SnapHandler().UpdateSnap(direction);
    childParent.SetAnchoredPosition(childParent.AnchoredPosition() + movement);
    LayoutHandler().UpdateLayout(direction);
    SelectionHandler().UpdateSelection();
  }

  ScrollableDirection direction;
  UIRect& childParent;
  Template<Child> childTemplate;
  std::vector<Handle<Child>> childrenGraphicArray;

 private:
  std::vector<Data> childrenData;
  bool initialized = false;
};

}  // namespace tavrin
