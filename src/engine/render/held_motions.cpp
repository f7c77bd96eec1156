#include "engine/render/held_motions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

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
  drawingAgain = again;
  if (again) {
    std::swap(stretches, firstDrawn);
    stretches.clear();
    return;
  }
  std::swap(stretches, lastStretches);
  stretches.clear();
  refused.clear();
  if (!follows) lastStretches.clear();
}

const HeldMotions::Stretch* HeldMotions::Last(const Key& key) const {
  // Where anything came or went before it, its last frame's is not looked for: it is drawn where it is.
  const std::size_t at = stretches.size() - 1;
  return at < lastStretches.size() && lastStretches[at].key == key ? &lastStretches[at] : nullptr;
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
  stretches.push_back(Stretch{.key = key, .wanted = wanted, .shown = wanted, .kept = wanted});
  const Stretch* last = Last(key);
  Stretch& stretch = stretches.back();
  if (!last) return stretch.shown;
  stretch.lastBounds = last->bounds;
  if (last->wanted != wanted) stretch.step = wanted * last->wanted.Inverse();
  // Where nothing was drawn, nothing tells how far what is drawn now would move.
  if (last->bounds && last->kept != wanted && last->held < kMostHeldFrames &&
      IsSlight(wanted * last->kept.Inverse(), *last->bounds)) {
    stretch.kept = last->kept;
    stretch.held = last->held + 1;
  }
  // One whose group would not let it stand is not held until the group would stand as one, or it comes to rest, so
  // that the frame is not drawn twice for it again.
  // Drawn again, it keeps what its group was found to be the first time.
  const std::size_t at = stretches.size() - 1;
  const bool known = drawingAgain && at < firstDrawn.size() && firstDrawn[at].key == key;
  const bool barred = known ? firstDrawn[at].barred : last->barred || std::ranges::binary_search(refused, key);
  stretch.barred = barred && (stretch.step || stretch.held > 0);
  if (stretch.held > 0 && !stretch.barred) stretch.shown = stretch.kept;
  return stretch.shown;
}

void HeldMotions::Grow(const Rect& pixels) {
  std::optional<Rect>& around = stretches.back().bounds;
  around = Joined(around, pixels);
}

bool HeldMotions::Settle() {
  // Only the roots where something would be held are checked, and of them only what drew in both frames and moved
  // between them, or would be held: what moved alike is one group.
  roots.clear();
  for (const Stretch& stretch : stretches) {
    if (stretch.held > 0 && std::ranges::find(roots, stretch.key.root) == roots.end())
      roots.push_back(stretch.key.root);
  }
  if (roots.empty()) return true;
  moved.clear();
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& stretch = stretches[i];
    if ((stretch.step || stretch.held > 0) && (stretch.bounds || stretch.lastBounds) &&
        std::ranges::find(roots, stretch.key.root) != roots.end())
      moved.push_back(i);
  }
  std::ranges::sort(moved, {}, [&](std::size_t i) { return std::pair(stretches[i].key.root, i); });
  const auto drewIn = [&](std::size_t i) { return *Joined(stretches[i].lastBounds, stretches[i].bounds); };
  const auto stepOf = [&](std::size_t i) { return stretches[i].step.value_or(Affine{}); };
  const auto isShownHeld = [&](std::size_t i) { return stretches[i].shown != stretches[i].wanted; };
  refused.reserve(stretches.size());
  for (auto from = moved.begin(); from != moved.end();) {
    const std::uintptr_t root = stretches[*from].key.root;
    const auto to = std::find_if(from, moved.end(), [&](std::size_t i) { return stretches[i].key.root != root; });
    for (auto seed = from; seed != to; ++seed) {
      if (*seed == SIZE_MAX) continue;
      const Affine step = stepOf(*seed);
      const Rect seedDrew = drewIn(*seed);
      group.assign(1, *seed);
      for (auto other = seed + 1; other != to; ++other) {
        if (*other == SIZE_MAX) continue;
        const Rect around = seedDrew.Including(drewIn(*other).min).Including(drewIn(*other).max);
        if (IsSame(step, stepOf(*other), around)) {
          group.push_back(*other);
          *other = SIZE_MAX;
        }
      }
      *seed = SIZE_MAX;
      if (std::ranges::none_of(group, [&](std::size_t g) { return stretches[g].held > 0; })) continue;
      // They stand only if all of them would be held, by one map that is slight over all that they drew in both
      // frames; until they would, none of them is held.
      Rect extent = drewIn(group[0]);
      for (const std::size_t g : group) extent = extent.Including(drewIn(g).min).Including(drewIn(g).max);
      const Stretch& first = stretches[group[0]];
      const Affine move = first.wanted * first.kept.Inverse();
      const bool stands = IsSlight(move, extent) && std::ranges::all_of(group, [&](std::size_t g) {
                            const Stretch& other = stretches[g];
                            return other.held > 0 && IsSame(move, other.wanted * other.kept.Inverse(), extent);
                          });
      for (const std::size_t g : group) {
        stretches[g].barred = !stands;
        if (!stands && isShownHeld(g)) refused.push_back(stretches[g].key);
      }
    }
    from = to;
  }
  std::ranges::sort(refused);
  return refused.empty();
}

}  // namespace tavrin
