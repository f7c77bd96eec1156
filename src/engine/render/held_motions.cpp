#include "engine/render/held_motions.h"

#include <algorithm>
#include <array>
#include <tuple>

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
  sortedByKey = false;
}

const HeldMotions::Stretch* HeldMotions::Last(const Key& key) {
  if (stretches.size() == 1) cursor = 0;
  if (cursor < lastStretches.size() && lastStretches[cursor].key == key) return &lastStretches[cursor++];
  if (!sortedByKey) {
    lastByKey.resize(lastStretches.size());
    for (std::uint32_t i = 0; i < lastByKey.size(); ++i) lastByKey[i] = i;
    // By key, and among those of one key in their order; `sort` allocates nothing.
    std::ranges::sort(lastByKey, [&](std::uint32_t a, std::uint32_t b) {
      return std::tie(lastStretches[a].key, a) < std::tie(lastStretches[b].key, b);
    });
    sortedByKey = true;
  }
  const auto found =
      std::ranges::lower_bound(lastByKey, key, {}, [&](std::uint32_t i) { return lastStretches[i].key; });
  if (found == lastByKey.end() || lastStretches[*found].key != key) return nullptr;
  cursor = *found + 1;
  return &lastStretches[*found];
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
  stretches.push_back(Stretch{.key = key, .wanted = wanted, .shown = wanted});
  const Stretch* last = Last(key);
  Stretch& stretch = stretches.back();
  // Where nothing was drawn, nothing tells how far what is drawn now would move.
  if (!last || !last->bounds) return stretch.shown;
  stretch.lastBounds = last->bounds;
  if (last->shown == wanted) return stretch.shown;
  stretch.move = wanted * last->shown.Inverse();
  if (last->held < kMostHeldFrames && IsSlight(*stretch.move, *last->bounds) &&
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
  // all that they drew in both frames.
  grouped.assign(stretches.size(), 0);
  const std::size_t refusedBefore = refused.size();
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (!stretches[i].move || grouped[i]) continue;
    group.assign(1, i);
    const Stretch& first = stretches[i];
    for (std::size_t j = i + 1; j < stretches.size(); ++j) {
      const Stretch& other = stretches[j];
      if (!other.move || grouped[j] || other.key.root != first.key.root) continue;
      const std::optional<Rect> both =
          Joined(Joined(first.lastBounds, first.bounds), Joined(other.lastBounds, other.bounds));
      if (IsSame(*first.move, *other.move, *both)) {
        grouped[j] = 1;
        group.push_back(j);
      }
    }
    std::optional<Rect> extent;
    bool anyHeld = false;
    bool allHeld = true;
    for (const std::size_t g : group) {
      extent = Joined(extent, Joined(stretches[g].lastBounds, stretches[g].bounds));
      anyHeld |= stretches[g].held > 0;
      allHeld &= stretches[g].held > 0;
    }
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
