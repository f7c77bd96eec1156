#include "core/animation/tween_list.h"

#include <algorithm>
#include <utility>

namespace tavrin {

void TweenList::Add(Tween tween) {
  // A tween whose target went has ended without a callback.
  std::erase_if(tweens, [](const Tween& held) { return !held.IsActive(); });
  if (!tween.IsActive() || std::ranges::count(tweens, tween) > 0) return;
  tweens.push_back(tween);
  tween.OnKill([list = Handle(this), tween] {
    if (list) list->Remove(tween);
  });
}

void TweenList::Kill() {
  for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

}  // namespace tavrin
