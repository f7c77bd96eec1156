#pragma once

#include "platform/window/triangles.h"

namespace tavrin {

/// The rectangle around both, where an empty one adds nothing.
inline PixelRect Around(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return a.Union(b);
}

/// What merging the two adds to the pixels drawn.
inline long long MergeCost(const PixelRect& a, const PixelRect& b) {
  return static_cast<long long>(a.Union(b).Area()) - a.Area() - b.Area() + a.Intersection(b).Area();
}

/// Visits the pieces of `rect` around `hole`, which lies inside it: the bands above and below it, and those beside it;
/// all of `rect` if `hole` is empty.
template <typename Visit>
void AroundHole(const PixelRect& rect, const PixelRect& hole, Visit visit) {
  if (hole.IsEmpty()) {
    visit(rect);
    return;
  }
  for (const PixelRect& piece :
       {PixelRect{rect.min, {rect.max.x, hole.min.y}}, PixelRect{{rect.min.x, hole.max.y}, rect.max},
        PixelRect{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
        PixelRect{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}}) {
    if (!piece.IsEmpty()) visit(piece);
  }
}

}  // namespace tavrin
