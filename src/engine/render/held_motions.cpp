#include "engine/render/held_motions.h"

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

std::array<Vector2, 4> CornersOf(const Rect& rect) {
  return {rect.min, rect.max, Vector2(rect.min.x, rect.max.y), Vector2(rect.max.x, rect.min.y)};
}

std::optional<Rect> Joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a) return b;
  if (!b) return a;
  return a->Including(b->min).Including(b->max);
}

}  // namespace

void HeldMotions::Begin(bool follows, bool again) {
  if (again) {
    stretches.clear();
    return;
  }
  std::swap(stretches, lastStretches);
  stretches.clear();
  refused.clear();
  if (!follows) lastStretches.clear();
}

const HeldMotions::Stretch* HeldMotions::Last(const Key& key) {
  // As far as a few pieces that came or went before it may have moved it, nearest first.
  constexpr std::ptrdiff_t kReach = 16;
  if (stretches.size() == 1) cursor = 0;
  const auto next = static_cast<std::ptrdiff_t>(cursor);
  for (std::ptrdiff_t step = 0; step < kReach; ++step) {
    for (const std::ptrdiff_t at : {next + step, next - step - 1}) {
      if (at >= 0 && at < std::ssize(lastStretches) && lastStretches[at].key == key) {
        cursor = static_cast<std::size_t>(at) + 1;
        return &lastStretches[at];
      }
    }
  }
  return nullptr;
}

bool HeldMotions::IsSlight(const Affine& move, const Rect& around) {
  // A map moves the corners of a rectangle furthest of its points.
  return std::ranges::all_of(CornersOf(around), [&](Vector2 corner) {
    const Vector2 step = glm::abs(move.Point(corner) - corner);
    return step.x < kSlightMove && step.y < kSlightMove;
  });
}

bool HeldMotions::IsSame(const Affine& a, const Affine& b, const Rect& around) {
  // Far less than a pixel's rounding: the same map, computed through other transforms.
  constexpr float kHair = 1.0f / 1024;
  return std::ranges::all_of(CornersOf(around), [&](Vector2 corner) {
    const Vector2 apart = glm::abs(a.Point(corner) - b.Point(corner));
    return apart.x < kHair && apart.y < kHair;
  });
}

const Affine& HeldMotions::Follow(const Key& key, const Affine& wanted) {
  stretches.push_back(Stretch{.key = key, .shown = wanted});
  const Stretch* last = Last(key);
  Stretch& stretch = stretches.back();
  // Where nothing was drawn, nothing tells how far what is drawn now would move.
  if (!last || !last->bounds) return stretch.shown;
  // What the group that it moved with drew, as far as that is known.
  const Rect& around = last->extent ? *last->extent : *last->bounds;
  stretch.lastBounds = last->bounds;
  if (last->shown == wanted) return stretch.shown;
  stretch.move = wanted * last->shown.Inverse();
  if (last->held < kMostHeldFrames && IsSlight(*stretch.move, around) &&
      std::ranges::find(refused, key) == refused.end()) {
    stretch.shown = last->shown;
    stretch.held = last->held + 1;
  }
  return stretch.shown;
}

void HeldMotions::Grow(const Rect& pixels) {
  std::optional<Rect>& around = stretches.back().bounds;
  around = Joined(around, pixels);
}

bool HeldMotions::Settle() {
  // The transforms of a root that moved by one map, as one: held only if all of them are, and the move is slight over
  // all that they drew in both frames. Each keeps, for the next frame, what the group drew in this one.
  // One that moved with no other keeps its own bounds, which it takes for the extent where it has none.
  // Only those that moved can be of a group, so only they are looked through, in their order.
  moved.clear();
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (stretches[i].move) moved.push_back(i);
  }
  grouped.assign(stretches.size(), 0);
  const std::size_t refusedBefore = refused.size();
  for (const std::size_t i : moved) {
    const Stretch& seed = stretches[i];
    // Only a move slight over what its own transform drew could be held at all.
    if (grouped[i] || !IsSlight(*seed.move, *seed.lastBounds)) continue;
    grouped[i] = 1;
    group.assign(1, i);
    const Rect seedBounds = *Joined(seed.lastBounds, seed.bounds);
    for (const std::size_t j : moved) {
      const Stretch& other = stretches[j];
      if (grouped[j] || other.key.root != seed.key.root) continue;
      if (IsSame(*seed.move, *other.move, *Joined(seedBounds, Joined(other.lastBounds, other.bounds)))) {
        grouped[j] = 1;
        group.push_back(j);
      }
    }
    std::optional<Rect> extent;
    std::optional<Rect> drawn;
    bool anyHeld = false;
    bool allHeld = true;
    for (const std::size_t g : group) {
      extent = Joined(extent, Joined(stretches[g].lastBounds, stretches[g].bounds));
      drawn = Joined(drawn, stretches[g].bounds);
      anyHeld |= stretches[g].held > 0;
      allHeld &= stretches[g].held > 0;
    }
    for (const std::size_t g : group) stretches[g].extent = drawn;
    if (!anyHeld) continue;
    const bool slight =
        std::ranges::all_of(group, [&](std::size_t g) { return IsSlight(*stretches[g].move, *extent); });
    if (allHeld && slight) continue;
    for (const std::size_t g : group) {
      if (stretches[g].held > 0) refused.push_back(stretches[g].key);
    }
  }
  return refused.size() == refusedBefore;
}

}  // namespace tavrin
