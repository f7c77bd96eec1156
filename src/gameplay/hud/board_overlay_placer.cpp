#include "gameplay/hud/board_overlay_placer.h"

#include "engine/canvas/placement.h"
#include "engine/canvas/ui_rect.h"
#include "gameplay/hud/hud_layout.h"

namespace tavrin {
namespace {

/// Where the notice stands under the top bar, from the middle of the top edge, and over the buttons, from the middle
/// of the bottom edge.
constexpr float kNoticeUnderTopBar = kTopBarHeight + 26;
constexpr float kNoticeOverBottomBar = 300;
/// The notice's way aside from the middle, in steps, and the step of its second row further in.
constexpr float kNoticeFarthestAside = 600;
constexpr float kNoticeStep = 30;
constexpr float kNoticeRowStep = 80;

}  // namespace

std::vector<BoardOverlayPlacer::Place> NoticePlaces() {
  std::vector<BoardOverlayPlacer::Place> places;
  for (const float inward : {0.0f, kNoticeRowStep}) {
    for (float across = 0; across <= kNoticeFarthestAside; across += kNoticeStep) {
      for (const float side : {across, -across}) {
        places.push_back({Anchor::Top, {side, -kNoticeUnderTopBar - inward}});
        places.push_back({Anchor::Bottom, {side, kNoticeOverBottomBar + inward}});
      }
    }
  }
  return places;
}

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
