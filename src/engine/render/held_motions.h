#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"

namespace tavrin {

/// Decides which of a target's transforms are drawn where they were in the frame before: those that moved so
/// slightly that nothing of what they draw would move by `kSlightMove` of a pixel, for up to `kMostHeldFrames` frames
/// in a row. No eye sees a step that small, and a slow swell or drift then changes the picture a few times a second,
/// not at every frame, with all that is drawn over it; once a transform stops, it is drawn where it is within those
/// frames.
///
/// A transform is known by what drew it: the owner that a renderer or a canvas element names, the transform root
/// above it, and its place among that owner's transforms, so a piece that comes or goes changes nothing for the rest.
/// Each is first held on what its group drew the frame before; once the frame is drawn, the transforms of one root that
/// moved by the same map are checked together, over all that they drew in both frames: where any of them was drawn
/// where it is, or what they drew now reaches so far that the move there is no longer slight, none of them may be held,
/// and the frame must be drawn again. So pieces that meet stay met, and nothing is ever drawn further than the bound
/// from where it belongs.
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
    /// As it is drawn.
    Affine shown;
    /// Around what it drew, in pixels, this frame and in the last.
    std::optional<Rect> bounds;
    std::optional<Rect> lastBounds;
    /// Around what all that moved with it by the same map drew this frame.
    std::optional<Rect> extent;
    /// The frames in a row for which it has been drawn where it was.
    int held = 0;
    /// From where it was drawn in the last frame to where it is wanted now; none if it was not drawn then.
    std::optional<Affine> move;
  };

  static bool IsSlight(const Affine& move, const Rect& around);
  /// Whether the two moves take every point of `around` to within a hair of each other.
  static bool IsSame(const Affine& a, const Affine& b, const Rect& around);
  /// The last frame's of that key, if any.
  const Stretch* Last(const Key& key);

  std::vector<Stretch> stretches;
  /// In the order they were drawn in. Frames draw in the order of the last but for what comes and goes, so each is
  /// looked for near after the one found before it; one that moved further in the order is taken as new.
  std::vector<Stretch> lastStretches;
  std::size_t cursor = 0;
  /// Those that may not be held in this frame.
  std::vector<Key> refused;
  /// Of this frame's, those that moved since the last, and a group of them that moved alike.
  std::vector<std::size_t> moved;
  std::vector<std::size_t> group;
  std::vector<std::uint8_t> grouped;
};

}  // namespace tavrin
