/*
 * Makes rows of children seem endless by moving the child at one end round to the other.
 * `LoopedScrollLayoutHandler` does so when a child has drifted too far from the middle of the
 * visible area, while `SimpleInfiniteScroll` does so once for each step and slides its content at
 * the same time. Both lay the row out from one child outwards, and both rely on the order of the
 * children matching their order in the row, so a child that is moved gets a new sibling index as
 * well.
 */
#include "ui/scroll/endless_strips.h"

namespace tavrin {
namespace {

int CountOf(const UIRect& parent) { return parent.GetObject().ChildCount(); }
UIRect& ItemOf(const UIRect& parent, int index) { return parent.GetObject().Child(index).Get<UIRect>(); }

/// Calls `place(child, neighbour, side)` for each child but the one at `start`, working outwards from that.
void LineUpAround(const UIRect& parent, int start, const auto& place) {
  // Walks away from `start` on either side, so that the neighbour handed to `place` already stands
  // where it belongs.
  for (int i = start - 1; i >= 0; --i) place(ItemOf(parent, i), ItemOf(parent, i + 1), -1.0f);
  for (int i = start + 1; i < CountOf(parent); ++i) place(ItemOf(parent, i), ItemOf(parent, i - 1), 1.0f);
}

}  // namespace

LoopedScrollLayoutHandler::LoopedScrollLayoutHandler(UIRect& visibleArea, UIRect& itemsParent, float spacing,
                                                     ScrollableDirection direction, int selectedChild)
    : visibleArea(visibleArea), itemsParent(itemsParent), spacing(spacing) {
  itemsParent.GetObject().SetLocalPosition({});
  const int count = CountOf(itemsParent);
  if (count == 0) return;
  // Gaps lie between children only: three of 100 with a spacing of 10 make 320. Both axes are
  // summed, and `UpdateLayout` picks the one it needs.
  totalChildrenArea = Vector2(spacing * static_cast<float>(count - 1));
  for (int i = 0; i < count; ++i) totalChildrenArea += ItemOf(itemsParent, i).Size();

  // An index outside the row is taken as the nearest end.
  const int start = std::clamp(selectedChild, 0, count - 1);
  UIRect& selected = ItemOf(itemsParent, start);
  selected.SetAnchoredPosition(selected.Size() * (0.5f - selected.Pivot()));
  LineUpAround(itemsParent, start, [&](UIRect& child, const UIRect& reference, float side) {
    PlaceBeside(child, reference, side, direction);
  });
}

void LoopedScrollLayoutHandler::UpdateLayout(ScrollableDirection direction) {
  const int count = CountOf(itemsParent);
  // A single child would have only itself to be placed beside.
  if (count < 2) return;
  // In the items' own space, in which their sizes are given.
  const Vector2 middle = itemsParent.GetObject().InverseTransformPoint(visibleArea.GetObject().Position());
  const auto along = [&](const UIRect& child) {
    return glm::dot(child.GetObject().LocalPosition() - middle, ToVector2(direction));
  };
  // Half the length of the row. Four children of 100 with a spacing of 10 give 215, and with half
  // the spacing a limit of 220. A first child at -221 goes round to 219, just inside; with a limit
  // of 215 it would come straight back. One child at most is moved in a call.
  const float reach = glm::dot(totalChildrenArea, ToVector2(direction)) / 2;

  UIRect& first = ItemOf(itemsParent, 0);
  UIRect& last = ItemOf(itemsParent, count - 1);
  // The spacing keeps one that has just gone round from being sent straight back.
  if (along(first) < -reach - spacing / 2) {
    PlaceChildAtEnd(first, direction);
  } else if (along(last) > reach + spacing / 2) {
    PlaceChildAtStart(last, direction);
  }
}

void LoopedScrollLayoutHandler::PlaceChildAtStart(UIRect& child, ScrollableDirection direction) {
  // The position comes before the new index: afterwards child 0 would be this child itself.
  // `PlaceChildAtEnd` keeps to the same order for the same reason.
  PlaceBeside(child, ItemOf(itemsParent, 0), -1, direction);
  child.GetObject().SetSiblingIndex(0);
}

void LoopedScrollLayoutHandler::PlaceChildAtEnd(UIRect& child, ScrollableDirection direction) {
  PlaceBeside(child, ItemOf(itemsParent, CountOf(itemsParent) - 1), 1, direction);
  child.GetObject().SetAsLastSibling();
}

void LoopedScrollLayoutHandler::PlaceBeside(UIRect& child, const UIRect& reference, float side,
                                            ScrollableDirection direction) const {
  // With centred pivots, neighbours of 100 and 60 and a spacing of 10 end up 50 + 30 + 10 = 90
  // apart.
  const Vector2 gap = reference.Size() * reference.Pivot() + child.Size() * child.Pivot() + spacing;
  child.SetAnchoredPosition(reference.AnchoredPosition() + gap * ToVector2(direction) * side);
}

void SimpleInfiniteScroll::Init() {
  UIRect& content = *config.content;
  content.SetAnchoredPosition({});
  if (CountOf(content) == 0) return;
  // Of five children this is index 2; of four it is also 2, which leaves two before it and one
  // after.
  const int middle = CountOf(content) / 2;
  ItemOf(content, middle).SetAnchoredPosition({});
  LineUpAround(content, middle,
               [this](UIRect& child, const UIRect& reference, float side) { PlaceBeside(child, reference, side); });
}

void SimpleInfiniteScroll::ResetObject() {
  // Ended before the content goes back to zero, since a running move would carry it off again.
  moveTween.Complete();
  config.content->SetAnchoredPosition({});
}

void SimpleInfiniteScroll::Step(int way) {
  UIRect& content = *config.content;
  const int count = CountOf(content);
  if (count < 2) return;
  const auto side = static_cast<float>(way);
  const int middle = count / 2;
  // Of two children the second is the middle one, and the first is its neighbour either way.
  const float gap = Gap(ItemOf(content, middle), ItemOf(content, (middle - way) % count));
  // A step taken during a move first finishes that move, so that the new one starts from its end
  // and quick calls add up without drift.
  moveTween.Complete();
  moveTween = Tween::MoveX(content, content.AnchoredPosition().x - gap * side, config.moveParam);

  // For five children, a step of 1 takes child 0 past child 4 and gives it index 4; a step of -1
  // takes child 4 before child 0. The child jumps as the slide begins, not when it ends.
  const int arrival = way > 0 ? count - 1 : 0;
  UIRect& traveller = ItemOf(content, count - 1 - arrival);
  PlaceBeside(traveller, ItemOf(content, arrival), side);
  traveller.GetObject().SetSiblingIndex(arrival);
}

void SimpleInfiniteScroll::PlaceBeside(UIRect& child, const UIRect& reference, float side) const {
  // Works on x alone; the child takes its neighbour's y.
  child.SetAnchoredPosition(reference.AnchoredPosition() + Vector2(Gap(child, reference) * side, 0));
}

}  // namespace tavrin
