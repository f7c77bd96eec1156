#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"

namespace tavrin {

/// Decides which of a target's transforms are drawn where they were in the frame before: those that moved so
/// slightly that nothing of what they drew then would move by `kSlightMove` of a pixel, for up to `kMostHeldFrames`
/// frames in a row. No eye sees a step that small, and a slow swell or drift then changes the picture a few times a
/// second, not at every frame, with all that is drawn over it; once a transform stops, it is drawn where it is within
/// those frames.
///
/// A transform is known by what drew it: the owner that a renderer or a canvas element names, the transform root
/// above it, and its place among that owner's transforms. It is held only where it is drawn at the same place in the
/// frame's order as the frame before by the same owner: where anything came or went before it, it is drawn where it
/// is, as the picture changes there in any case.
///
/// Each transform keeps its own reckoning of where a hold would put it: the place it was last drawn afresh, kept for
/// as long as the move from there stays slight over what it drew the frame before. That reckoning is the same
/// whether or not the frame took the hold, so a transform is only ever drawn where it is wanted or where its own
/// reckoning puts it, never at a third place. Once the frame is drawn, the transforms of one root that moved alike
/// since the frame before are checked together: they are held only if all of them are, by the same map, and that map
/// is slight over all that they drew in both frames. Where that fails, none of them is held and the frame must be
/// drawn again; none of them is then held again until all of them would be, by one map, or it comes to rest. So pieces
/// that meet stay met, and nothing is ever drawn further than the bound from where it belongs.
class HeldMotions final {
 public:
  static constexpr float kSlightMove = 1.0f / 3;
  static constexpr int kMostHeldFrames = 5;

  /// What drew a transform.
  struct Key {
    /// Their addresses.
    std::uintptr_t owner = 0;
    std::uintptr_t root = 0;
    /// Among the owner's transforms in the frame, and the views that the owner was drawn in.
    int place = 0;
    int view = 0;

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  /// A new frame, which follows the last unless `follows` is false. Drawing it again after `Settle` keeps what that
  /// found.
  void Begin(bool follows, bool again);
  /// The map to draw by, for the transform that `key` names, which is wanted at `wanted`.
  const Affine& Follow(const Key& key, const Affine& wanted);
  /// Of the latest transform: it drew within `pixels`.
  void Grow(const Rect& pixels);
  /// Whether every transform held in the frame may stay so; if not, the frame must be drawn again, and those that
  /// may not are drawn where they are then.
  bool Settle();

 private:
  struct Stretch {
    Key key;
    Affine wanted;
    /// As it is drawn.
    Affine shown;
    /// Where its reckoning holds it, and for how many frames in a row it has: `wanted` and none if it holds nothing.
    Affine kept;
    int held = 0;
    /// Whether its group would not let it stand where it is kept: then it is drawn where it is wanted, until the group
    /// would stand as one or it comes to rest.
    bool barred = false;
    /// Around what it drew, in pixels, this frame and in the last.
    std::optional<Rect> bounds;
    std::optional<Rect> lastBounds;
    /// From where it was wanted in the frame before to where it is wanted now; none if it was not drawn then or has
    /// not moved.
    std::optional<Affine> step;
  };

  static bool IsSlight(const Affine& move, const Rect& around);
  /// Whether the two maps take every point of `around` to within a hair of each other.
  static bool IsSame(const Affine& a, const Affine& b, const Rect& around);
  /// The last frame's of that key, if any.
  const Stretch* Last(const Key& key) const;

  /// In the order they were drawn in.
  std::vector<Stretch> stretches;
  std::vector<Stretch> lastStretches;
  /// Where the frame is drawn again, as it was drawn the first time, with what `Settle` found.
  std::vector<Stretch> firstDrawn;
  bool drawingAgain = false;
  /// Those that may not be held in this frame, in order.
  std::vector<Key> refused;
  /// The roots where something would be held; of them, the stretches that moved since the frame before or stand held,
  /// by root; and a group of those that moved alike.
  std::vector<std::uintptr_t> roots;
  std::vector<std::size_t> moved;
  std::vector<std::size_t> group;
};

}  // namespace tavrin
