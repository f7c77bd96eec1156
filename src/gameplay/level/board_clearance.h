#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/grid/direction.h"
#include "engine/math/rect.h"
#include "engine/run/event.h"
#include "engine/run/run.h"
#include "state/levels/level.h"

namespace tavrin {

/// What nothing may cover on a board: each of its cells and exits, and each lane that a train waits on or leaves by,
/// from the board to the edge of the screen. In world units.
struct BoardClearance {
  struct Lane {
    /// The cell at the board's edge that the lane leaves from.
    Rect end;
    Direction away = Direction::Up;
  };

  std::vector<Rect> cells;
  std::vector<Lane> lanes;

  static BoardClearance Of(ILevelSave& level, float cellSize);
};

/// The screen with a fitted board on it, in pixels of the reference screen up from the middle of its bottom edge: the
/// frame in which whatever stands over the board, the HUD, the lessons' words and the notices, finds its place.
class BoardView {
 public:
  /// Without a board, the whole screen is free.
  BoardView() = default;
  /// With the camera's middle at `center` and its orthographic size `cameraSize`, on a screen of that width over
  /// height. The reference screen's pixels follow the width of a tall screen and the height of a wide one.
  BoardView(const BoardClearance& clearance, Vector2 center, float cameraSize, float aspect);

  /// From (-width / 2, 0) to (width / 2, height).
  const Rect& Screen() const { return screen; }
  Vector2 FromWorld(Vector2 world) const { return (world - origin) * pixelsPerUnit; }

  /// Whether the box lies on none of the cells, exits and lanes.
  bool IsClearOfBoard(const Rect& box) const;
  /// Whether it lies wholly on the screen, a little in from its edges, clear of the board and of what has taken its
  /// place over it.
  bool IsFree(const Rect& box) const;
  /// Marks the box as taken by a part of the interface, which what is placed later keeps clear of.
  void Take(const Rect& box) { taken.push_back(box); }

  /// The cells and exits, and the lanes as far as the screen's edge.
  const std::vector<Rect>& Kept() const { return kept; }

 private:
  Rect screen;
  Vector2 origin;
  float pixelsPerUnit = 1;
  std::vector<Rect> kept;
  std::vector<Rect> taken;
};

/// The view of the board that is fitted now, or none.
inline BoardView& CurrentBoardView() { return PerRun<BoardView>(); }

/// A box that keeps to a corner or an edge of the screen, in pixels of the reference screen: its point `corner` (from
/// (0, 0), the bottom left, to (1, 1)) lies `offset` from the same point of the screen.
struct ScreenBox {
  Vector2 corner;
  Vector2 offset;
  Vector2 size;

  Rect In(const Rect& screen) const {
    const Vector2 min = screen.min + corner * screen.Size() + offset - corner * size;
    return {min, min + size};
  }
};

/// What stands over the board, each overlay with the places that it can take, the preferred first; the overlays in the
/// order in which they first asked, which is the order in which they are given places: one that was there first keeps
/// its place, and the same game places them alike every time.
using OverlayWants = std::vector<std::pair<const void*, std::vector<ScreenBox>>>;

/// What stands over the board for a while, such as a lesson's words, with the places that it can take, the preferred
/// first. The board's fit finds each of them a free place, and shows the board smaller, as far as it stays playable,
/// where there is none; those that are given while no board is up take the first place that is free.
class BoardOverlays final {
 public:
  /// Adds or replaces the places of the overlay that `owner` stands for.
  static void Want(const void* owner, std::vector<ScreenBox> places);
  static void Drop(const void* owner);
  /// The index of the place that it was given, if it was given one.
  static std::optional<std::size_t> PlaceOf(const void* owner);

  /// For the fit: what is wanted, and what it found.
  static const OverlayWants& Wanted() { return PerRun<BoardOverlays>().wanted; }
  static void Give(std::map<const void*, std::size_t> found) { PerRun<BoardOverlays>().given = std::move(found); }
  /// After each change of what is wanted.
  static Event<>& OnChanged() { return PerRun<BoardOverlays>().changed; }

 private:
  void Changed();

  OverlayWants wanted;
  std::map<const void*, std::size_t> given;
  Event<> changed;
};

/// Gives each overlay, in their order, the first of its places that is free in the view, and takes it there. Returns
/// false if one of them found none.
bool PlaceOverlays(BoardView& view, const OverlayWants& wanted, std::map<const void*, std::size_t>& found);

}  // namespace tavrin
