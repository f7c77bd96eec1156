#pragma once

#include <functional>

#include "engine/animation/clip.h"

namespace tavrin {

/// Holds `flier` at the local position `home` until `start`, and brings it by `end` to the object that `target` then
/// gives. Both are on canvases of the same camera. While there is no target it stays at home.
inline Clip Flight(Object& flier, Vector2 home, std::function<Object*()> target, float start, float end) {
  const auto place = [&flier, home, target = std::move(target)](float share) {
    const Object* goal = target();
    flier.SetLocalPosition(goal ? Lerp(home, flier.Parent()->InverseTransformPoint(goal->Position()), share) : home);
  };
  return Clip().Drive(place, {{start, 0}, {end, 1, Ease::InBack}});
}

}  // namespace tavrin
