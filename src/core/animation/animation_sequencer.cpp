/*
 * Plays queued animations in steps: Add keeps the list sorted by order, and Loop takes the whole
 * lowest order off the front each round and waits for all of it before looking again. The
 * sequencer's part is to set up the per-run state that holds the queues and to cancel their loops.
 */
#include "core/animation/animation_sequencer.h"

#include <algorithm>

#include "engine/run/console.h"
#include "engine/time/scheduler.h"

namespace tavrin {

void AnimationQueue::Add(std::unique_ptr<IAnimationData> animation) {
  // The upper bound puts a newcomer behind its equals: with orders 1, 2, 2, 5 queued, another 2
  // goes in at index 3.
  const auto place = std::ranges::upper_bound(animationStack, animation->Order(), {}, &IAnimationData::Order);
  animationStack.insert(place, std::move(animation));
}

Task<> AnimationQueue::Loop(CancellationToken token) {
  while (true) {
    co_await NextFrame().Unless(token);
    if (animationStack.empty()) continue;

    // The step leaves the list before it plays, so whatever is added meanwhile waits for a step of its own.
    const auto stepEnd =
        std::ranges::upper_bound(animationStack, animationStack.front()->Order(), {}, &IAnimationData::Order);
    // The step owns its entries until the wait below is over, so they outlive the tasks they
    // returned.
    const std::vector<std::unique_ptr<IAnimationData>> step(std::move_iterator(animationStack.begin()),
                                                            std::move_iterator(stepEnd));
    // This must come before the first wait, since an Add during playback could invalidate stepEnd.
    animationStack.erase(animationStack.begin(), stepEnd);

    std::vector<Task<>> playing;
    for (const auto& entry : step) Guarded([&] { playing.push_back(entry->Play(token)); });
    try {
      co_await WhenAll(std::move(playing));
    } catch (...) {
      LogUnlessCancelled(std::current_exception());
    }
  }
}

// Replaces the whole state, so queues made earlier are dropped and the next Get makes new ones.
void AnimationSequencer::Init() { PerRun<State>() = {.instance = this}; }

void AnimationSequencer::ResetObject() {
  for (CancellationSource& source : PerRun<State>().cancelTokens) source.Cancel();
}

}  // namespace tavrin
