#pragma once

#include "engine/math/rect.h"

namespace tavrin {

/// Points of a rectangle, as shares of its size from its lower left corner: for anchors, pivots and alignments.
namespace Anchor {
inline const Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Room kept free inside each edge of a rectangle. A negative one reaches outside.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  static Padding All(float each) { return {each, each, each, each}; }
  static Padding Sides(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }

  Vector2 Size() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
};

/// The sides of a rectangle that take the size of its content: its text, picture or laid-out children.
enum class Fit { None, Width, Height, Both };

/// Where a rectangle lies in its parent's, in pixels of the reference screen with y up.
///
/// In a row, column or grid the layout places it, and only `size` and `flexible` count: a side of 0 takes the size of
/// the content.
struct Placement {
  /// The part of the parent that it follows. With both the same it has a size of its own.
  Vector2 anchorMin = Anchor::Center;
  Vector2 anchorMax = Anchor::Center;
  /// Its origin, about which it turns and scales.
  Vector2 pivot = Anchor::Center;
  /// The pivot's offset from the anchors.
  Vector2 position;
  /// Added to the size between the anchors.
  Vector2 size;
  Fit fit = Fit::None;
  /// Along a row or column: its share of the spare room. Across it: any value above 0 fills the room.
  Vector2 flexible;
  /// Keeps its own place although its parent has a layout.
  bool ignoreLayout = false;

  static Placement Centered(Vector2 size, Vector2 position = {}) { return {.position = position, .size = size}; }
  /// Its centre lies `position` from that point of the parent.
  static Placement At(Vector2 anchor, Vector2 position, Vector2 size = {}) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
  }
  /// Its own edge or corner lies `position` from the same edge or corner of the parent.
  static Placement Inside(Vector2 anchor, Vector2 position, Vector2 size = {}) {
    return {anchor, anchor, anchor, position, size};
  }
  /// Fills the parent.
  static Placement Stretch(Padding margin = {}) {
    return {.anchorMin = Anchor::BottomLeft,
            .anchorMax = Anchor::TopRight,
            .position = Vector2(margin.left - margin.right, margin.bottom - margin.top) * 0.5f,
            .size = -margin.Size()};
  }
  /// As wide as the parent, `inset` from its top or bottom edge.
  static Placement TopEdge(float height, float inset = 0) {
    return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {0, -inset}, {0, height}};
  }
  static Placement BottomEdge(float height, float inset = 0) {
    return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, inset}, {0, height}};
  }

  Placement Fitted(Fit sides) const {
    Placement result = *this;
    result.fit = sides;
    return result;
  }
  Placement OutsideLayout() const {
    Placement result = *this;
    result.ignoreLayout = true;
    return result;
  }
};

}  // namespace tavrin
