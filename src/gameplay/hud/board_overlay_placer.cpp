#include "gameplay/hud/board_overlay_placer.h"

#include "engine/canvas/ui_rect.h"

namespace tavrin {

void BoardOverlayPlacer::OnLateUpdate() {
  if (!asked) {
    asked = true;
    const Vector2 size = inner.PreferredSize();
    boxes.clear();
    for (const float scale : scales) {
      for (const Place& place : places) boxes.push_back({place.corner, place.offset, size * scale});
    }
    shown = boxes.size();
    BoardOverlays::Want(this, boxes);
  }
  const std::size_t index = BoardOverlays::PlaceOf(this).value_or(0);
  if (index != shown) Show(index);
}

void BoardOverlayPlacer::Show(std::size_t index) {
  shown = index;
  const ScreenBox& box = boxes[index];
  UIRect& point = GetObject().Get<UIRect>();
  point.SetAnchors(box.corner, box.corner);
  point.SetPivot(box.corner);
  point.SetAnchoredPosition(box.offset);
  GetObject().SetLocalScale(scales[index / places.size()]);
  inner.SetAnchors(box.corner, box.corner);
  inner.SetPivot(box.corner);
  inner.SetAnchoredPosition({});
}

}  // namespace tavrin
