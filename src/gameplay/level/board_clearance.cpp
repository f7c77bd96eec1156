/*
 * Works out which parts of the screen the board needs and finds places on the rest for what stands
 * over it. World boxes from the level become reference pixels in the view, which then answers
 * whether a box is free. The overlays' requests are shared for the whole run, and a change to them
 * places them all anew and then tells the listeners.
 */
#include "gameplay/level/board_clearance.h"

#include <algorithm>

namespace tavrin {

BoardClearance BoardClearance::Of(ILevelSave& level, float cellSize) {
  BoardClearance clearance;
  // Cells are centred on their coordinates: with a cell size of 1, cell (2, 3) spans 1.5 to 2.5
  // across and 2.5 to 3.5 up.
  const auto box = [&](Vector2Int cell) { return Rect::Around(Vector2(cell) * cellSize, Vector2(cellSize)); };
  for (IBlockSave& block : level.Blocks()) clearance.cells.push_back(box(block.GridPosition()));
  for (IRibbonSave& ribbon : level.Tavrin()) {
    if (ribbon.Points().empty()) continue;
    clearance.cells.push_back(box(ribbon.ExitCell()));
    // The train waits beyond the start, and leaves beyond the exit.
    clearance.lanes.push_back({box(ribbon.Points().front()), ribbon.StartDirection()});
    clearance.lanes.push_back({box(ribbon.ExitCell()), ribbon.ExitDirection()});
  }
  return clearance;
}

BoardView::BoardView(const BoardClearance& clearance, Vector2 center, float cameraSize, float aspect) {
  const float height = 2 * cameraSize;
  // An aspect of 0.5 gives a screen of 1080 by 2160, and 0.75 gives 1440 by 1920. With a camera
  // size of 10, the first has 2160 / 20 = 108 pixels to a unit.
  const float referenceHeight = aspect < 0.5625f ? 1080 / aspect : 1920;
  pixelsPerUnit = referenceHeight / height;
  origin = center - Vector2(0, cameraSize);
  screen = {{-referenceHeight * aspect / 2, 0}, {referenceHeight * aspect / 2, referenceHeight}};
  const auto toView = [&](const Rect& world) { return Rect{FromWorld(world.min), FromWorld(world.max)}; };
  for (const Rect& cell : clearance.cells) kept.push_back(toView(cell));
  for (const auto& [end, away] : clearance.lanes) {
    Rect lane = toView(end);
    // As far as the edge, also when the board's end of it is beyond that edge.
    const Vector2Int toward = ToVectorInt(away);
    for (int axis = 0; axis < 2; ++axis) {
      if (toward[axis] > 0) lane.max[axis] = std::max(lane.max[axis], screen.max[axis]);
      if (toward[axis] < 0) lane.min[axis] = std::min(lane.min[axis], screen.min[axis]);
    }
    kept.push_back(lane);
  }
}

bool BoardView::IsClearOfBoard(const Rect& box) const {
  return std::ranges::none_of(kept, [&](const Rect& part) { return part.Overlaps(box); });
}

bool BoardView::IsFree(const Rect& box) const {
  // A little in from the edges, where a wiggle or a tilt would take it off the screen.
  constexpr float kEdge = 10;
  const Rect inside{screen.min + kEdge, screen.max - kEdge};
  // The intersection equals the box only if the box lies wholly inside.
  const bool onScreen = inside.Intersection(box) == box;
  return onScreen && IsClearOfBoard(box) &&
         std::ranges::none_of(taken, [&](const Rect& part) { return part.Overlaps(box); });
}

void BoardOverlays::Want(const void* owner, std::vector<ScreenBox> places) {
  BoardOverlays& overlays = PerRun<BoardOverlays>();
  const auto asked = std::ranges::find(overlays.wanted, owner, &OverlayWants::value_type::first);
  if (asked == overlays.wanted.end()) {
    overlays.wanted.emplace_back(owner, std::move(places));
  } else {
    // Replaced where it stands, so an owner that asks again keeps its turn.
    asked->second = std::move(places);
  }
  overlays.Changed();
}

void BoardOverlays::Drop(const void* owner) {
  BoardOverlays& overlays = PerRun<BoardOverlays>();
  if (std::erase_if(overlays.wanted, [owner](const auto& asked) { return asked.first == owner; }) > 0) {
    overlays.Changed();
  }
}

std::optional<std::size_t> BoardOverlays::PlaceOf(const void* owner) {
  const BoardOverlays& overlays = PerRun<BoardOverlays>();
  const auto place = overlays.given.find(owner);
  if (place == overlays.given.end()) return std::nullopt;
  return place->second;
}

void BoardOverlays::Changed() {
  // Without a board, the view is the whole screen; a fitted board finds them places again as it listens.
  BoardView view = CurrentBoardView();
  std::map<const void*, std::size_t> found;
  PlaceOverlays(view, wanted, found);
  // Stored before the dispatch, since a listener may put its own result here through Give, which a
  // later store would overwrite.
  given = std::move(found);
  changed.Dispatch();
}

bool PlaceOverlays(BoardView& view, const OverlayWants& wanted, std::map<const void*, std::size_t>& found) {
  bool all = true;
  for (const auto& [owner, places] : wanted) {
    const auto place =
        std::ranges::find_if(places, [&](const ScreenBox& box) { return view.IsFree(box.In(view.Screen())); });
    if (place == places.end()) {
      all = false;
      // One without a place does not stop the rest. Its old entry in the map is left alone, so a
      // caller that reuses the map must clear it first.
      continue;
    }
    found[owner] = static_cast<std::size_t>(place - places.begin());
    // Without this, two overlays that both prefer the same corner would be put on top of each
    // other.
    view.Take(place->In(view.Screen()));
  }
  return all;
}

}  // namespace tavrin
