/*
 * Plays the three kinds of sequence entry, each with its own wait. A tween that is no longer
 * active or an empty task still takes one frame.
 */
#include "core/animation/animation_data.h"

#include <cmath>

namespace tavrin {

Task<> SimpleAnimationData::Play(CancellationToken token) {
  if (action) action();
  // Cuts the duration to whole milliseconds: 1.2345 waits 1.234 seconds.
  co_await WaitSeconds(std::trunc(duration * 1000) / 1000).Unless(token);
}

Task<> TweenAnimationData::Play(CancellationToken token) {
  co_await (tween.IsActive() ? tween.Play().WaitForEnd() : NextFrame()).Unless(token);
}

Task<> TaskAnimationData::Play(CancellationToken token) {
  if (!task) {
    co_await NextFrame().Unless(token);
    co_return;
  }
  const Task<> work = task();
  co_await WaitUntil([&work] { return work.IsDone(); }).Unless(token);
  work.Result();
}

}  // namespace tavrin
