/*
 * Works out where rectangles lie and keeps their sizes in step with their content. Place resolves
 * anchors, slot and fitted size, then passes a change down to the children. InvalidateContent goes
 * the other way: it queues the rectangle and tells the layout above when its preferred size may
 * differ. LayOut later measures the content and arranges the children. A slot from a layout
 * overrides the rectangle's own size and fit until its parent or placement changes.
 */
#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/run/run.h"

namespace tavrin {

UIRect& UIRect::Of(Object& object) {
  UIRect* rect = object.Find<UIRect>();
  return rect ? *rect : object.Add<UIRect>(Placement{.position = object.LocalPosition()});
}

UIRect& AddRect(Object& parent, std::string name, const Placement& placement) {
  UIRect& rect = parent.AddChild(std::move(name)).Add<UIRect>(placement);
  // Inside a template the hooks are held back, and its builder may want to read the size.
  rect.Place(placement.position);
  return rect;
}

Vector2 UIRect::AnchoredPosition() const {
  // Unless something else has moved the object, the stored value is free of rounding.
  const Vector2 local = GetObject().LocalPosition();
  // If something else moved the object, the offset comes from where it now stands, so each
  // Place(AnchoredPosition()) keeps that move.
  return !placed || local == anchorOrigin + placement.position ? placement.position : local - anchorOrigin;
}

void UIRect::SetAnchoredPosition(Vector2 position) {
  if (!placed) return Place(position);
  placement.position = position;
  GetObject().SetLocalPosition(anchorOrigin + position);
}

void UIRect::SetSizeDelta(Vector2 value) {
  if (std::exchange(placement.size, value) == value) return;
  Place(AnchoredPosition());
  InvalidateParent();
}

void UIRect::SetPivot(Vector2 value) {
  Placement changed = GetPlacement();
  changed.pivot = value;
  SetPlacement(changed);
}

void UIRect::SetAnchors(Vector2 min, Vector2 max) {
  placement.anchorMin = min;
  placement.anchorMax = max;
  // AnchoredPosition still uses the old origin here, so the offset stays the same and the
  // rectangle moves along with its anchors.
  Place(AnchoredPosition());
}

Placement UIRect::GetPlacement() const {
  Placement current = placement;
  current.position = AnchoredPosition();
  return current;
}

void UIRect::SetPlacement(const Placement& value) {
  // Must come before the new placement is stored: once that ignores the layout, LayoutParent finds
  // none and the old layout would not hear of the change.
  InvalidateParent();
  placement = value;
  slot.reset();
  Place(value.position);
  InvalidateContent();
}

Rect UIRect::WorldRect() const { return BoundsOf(LocalRect(), GetObject().ToWorld()); }

UIRect* UIRect::ParentRect() const {
  const Object* parent = GetObject().Parent();
  return parent ? parent->Find<UIRect>() : nullptr;
}

Vector2 UIRect::ScreenCenter() const {
  const Vector2 world = GetObject().TransformPoint(LocalRect().Center());
  const Canvas* canvas = GetObject().FindInParents<Canvas>();
  return canvas ? canvas->WorldToScreen().Point(world) : world;
}

Vector2 UIRect::ScreenToLocal(Vector2 screenPoint) const {
  const Canvas* canvas = GetObject().FindInParents<Canvas>();
  return GetObject().InverseTransformPoint(canvas ? canvas->WorldToScreen().Inverse().Point(screenPoint) : screenPoint);
}

UIRect& UIRect::SetCatchesTouches(bool value) {
  catchesTouches = value;
  return *this;
}

UIRect& UIRect::SetClips(bool value) {
  clips = value;
  return *this;
}

Vector2 UIRect::PreferredSize(float widthLimit) const {
  const Vector2 own = placement.size;
  if (own.x > 0 && own.y > 0) return own;
  // The content is measured at the width it will really get, since the height of wrapped text
  // depends on it.
  const Vector2 content = ContentSize(own.x > 0 ? own.x : widthLimit);
  return {own.x > 0 ? own.x : content.x, own.y > 0 ? own.y : content.y};
}

void UIRect::InvalidateContent() {
  RequestLayout();
  // With both sides set the preferred size does not depend on the content, so the news stops here.
  if (placement.size.x <= 0 || placement.size.y <= 0) InvalidateParent();
}

void UIRect::RebuildLayout() {
  // Starts at the outermost of the directly nested layouts, because each one's room depends on the
  // one above.
  UIRect* top = this;
  while (UIRect* parent = top->LayoutParent()) top = parent;
  top->GetObject().ForEachInChildren<UIRect>([](UIRect& rect) {
    rect.Place(rect.AnchoredPosition());
    rect.LayOut();
  });
}

void UIRect::OnCreated() {
  Place(AnchoredPosition());
  InvalidateContent();
}

void UIRect::OnParentChanged(Keep kept) {
  // Place moves the object to its old offset under the new parent. To keep its place in the world,
  // the local position is put back, and later offsets follow from it.
  const Vector2 local = GetObject().LocalPosition();
  slot.reset();
  Place(AnchoredPosition());
  if (kept == Keep::World) GetObject().SetLocalPosition(local);
}

void UIRect::OnChildrenChanged() {
  if (layout) InvalidateContent();
}

void UIRect::Place(Vector2 position) {
  const UIRect* parent = ParentRect();
  const Rect outer = parent ? parent->LocalRect() : Rect{};
  // In a parent of 400 by 300, anchors from (0, 1) to (1, 1) span {400, 0}; a size of {0, 50} then
  // makes the rectangle 400 by 50.
  const Vector2 span = (placement.anchorMax - placement.anchorMin) * outer.Size();
  const Vector2 oldSize = size;

  size = slot ? slot->Size() : span + placement.size;
  for (const int axis : {0, 1}) {
    if (Fits(axis)) size[axis] = fittedSize[axis];
  }
  anchorOrigin = outer.min + placement.anchorMin * outer.Size() + span * placement.pivot;
  // Must precede SetAnchoredPosition, which calls Place again while this is false.
  placed = true;
  SetAnchoredPosition(position);

  if (size != oldSize) RequestLayout();
  // Children are placed from the local rectangle, which depends on size and pivot. With both
  // unchanged, the descent ends here.
  if (size == oldSize && placement.pivot == placedPivot) return;
  placedPivot = placement.pivot;
  for (const auto& child : GetObject().Children()) {
    if (UIRect* rect = child->Find<UIRect>()) rect->Place(rect->AnchoredPosition());
  }
}

Vector2 UIRect::ContentSize(float widthLimit) const {
  if (layout) return layout->Measure(widthLimit);
  return graphic ? graphic->ContentSize(widthLimit) : Vector2();
}

bool UIRect::Fits(int axis) const {
  return !slot && (placement.fit == Fit::Both || placement.fit == (axis == 0 ? Fit::Width : Fit::Height));
}

UIRect* UIRect::LayoutParent() const {
  UIRect* parent = placement.ignoreLayout ? nullptr : ParentRect();
  return parent && parent->layout ? parent : nullptr;
}

void UIRect::InvalidateParent() {
  if (UIRect* parent = LayoutParent()) parent->InvalidateContent();
}

void UIRect::RequestLayout() {
  if (!layout && placement.fit == Fit::None) return;
  // The flag stays set until LayOut, so repeated requests queue the rectangle once.
  if (!std::exchange(needsLayout, true)) PerRun<CanvasSystem>().QueueLayout(*this);
}

void UIRect::LayOut() {
  if (Fits(0) || Fits(1)) {
    // A fitted width grows up to the rectangle's own, if it has one.
    const float ownWidth = placement.size.x > 0 ? placement.size.x : kUnlimited;
    fittedSize = ContentSize(Fits(0) ? ownWidth : size.x);
    Place(AnchoredPosition());
  }
  // Cleared only after Place, whose change of size would otherwise queue this rectangle again, and
  // before Arrange, so that a request made there still counts.
  needsLayout = false;
  if (layout) layout->Arrange(LocalRect());
}

void UIRect::TakeSlot(const Rect& area, const Rect& parentRect) {
  const Vector2 corner(parentRect.min.x, parentRect.max.y);
  // Measured from the parent's top left corner, so y runs negative: with the corner at (-200,
  // 150), an area from (-190, 90) starts at (10, -60). A parent that grows need not change the
  // slot.
  const Rect wanted{area.min - corner, area.max - corner};
  // An unchanged slot leaves it alone, so that a layout does not undo an animation of its position.
  if (slot != wanted) {
    slot = wanted;
    placement.anchorMin = placement.anchorMax = Anchor::TopLeft;
    // The position belongs to the pivot, so it is the pivot's point within the slot.
    Place(wanted.min + wanted.Size() * placement.pivot);
  }
  // Done at once, so nested content is arranged in the same pass as its parent.
  if (needsLayout) LayOut();
}

}  // namespace tavrin
