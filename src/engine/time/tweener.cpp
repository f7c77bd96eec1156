/*
 * Plays the run's tweens. Once per tween phase, Advance adds the frame's time to every unpaused
 * tween in the list and calls Seek, which fires callbacks and applies the value; a sequence's
 * Apply in turn seeks its steps. Ended nodes are recycled only after that pass, because callbacks
 * may end or create tweens while it runs. For the same reason much of the code asks IsActive again
 * after calling out.
 */
#include "engine/time/tweener.h"

#include <limits>

#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

// Lies past every delay and duration, and stays infinite when a step's start is subtracted, so one
// Seek finishes a whole sequence.
constexpr float kTheEnd = std::numeric_limits<float>::infinity();
/// So that rounding does not cost a tween one frame more than its time.
constexpr float kTolerance = 1e-5f;

}  // namespace

void TweenNode::On(Moment moment, Tween::Callback callback) {
  if (callback) callbacks.emplace_back(moment, std::move(callback));
}

void TweenNode::Seek(float time) {
  if (!IsActive() || time + kTolerance < delay) return;
  if (!started) {
    Measure();
    started = true;
    Call(Moment::Start);
    if (!IsActive()) return;
  }

  // With a duration of 0 this holds as soon as the delay is over, which keeps the division below
  // from being reached.
  const bool atEnd = time + kTolerance >= delay + duration;
  Apply(atEnd ? 1 : Clamp01((time - delay) / duration));
  if (IsActive()) Call(Moment::Update);
  if (!atEnd || !IsActive()) return;

  // Set before the callbacks, so that a Kill or Complete from within them does nothing.
  ended = true;
  Call(Moment::Complete);
  Call(Moment::Kill);
}

void TweenNode::Complete() {
  // The flag stops a callback that completes its own tween from starting a second run to the end
  // inside the first.
  if (!std::exchange(completing, true)) Seek(kTheEnd);
}

void TweenNode::Kill() {
  if (!IsActive()) return;
  ended = true;
  for (const Step& step : steps) step.node->Kill();
  Call(Moment::Kill);
}

float TweenNode::Measure() {
  if (isSequence && !started) {
    duration = 0;
    float start = 0;
    for (Step& step : steps) {
      // A joined step shares the start of the last appended one. Append 1 s, join 2 s, append 0.5
      // s: the starts are 0, 0 and 2, the total 2.5.
      if (!step.joined) start = duration;
      step.start = start;
      duration = std::max(duration, start + step.node->Measure());
    }
  }
  return delay + duration;
}

void TweenNode::Apply(float share) {
  const Curve* curve = std::get_if<Curve>(&ease);
  const float eased = curve ? curve->Evaluate(share) : Eased(std::get<Ease>(ease), share);
  // A setter that throws would do so again in every frame.
  if (apply && !Guarded([&] { apply(eased); })) Kill();

  // At the end the steps are sent past their own ends, whatever value the ease gives there.
  const float position = share == 1 ? kTheEnd : eased * duration;
  for (const Step& step : steps) {
    if (!IsActive()) break;
    step.node->Seek(position - step.start);
  }
}

void TweenNode::Call(Moment moment) {
  // Indexed, since a callback may add others and move the list. The owner is checked each time
  // because a callback may destroy it.
  for (std::size_t i = 0; i < callbacks.size() && !owner.IsCut(); ++i) {
    if (callbacks[i].first != moment || !callbacks[i].second) continue;
    // Out of the list while it runs, since it may add to the list or complete this tween.
    Tween::Callback callback = std::exchange(callbacks[i].second, nullptr);
    Guarded(callback);
    callbacks[i].second = std::move(callback);
  }
}

void TweenNode::KillAllOf(Lifeline target) {
  if (owner == target) Kill();
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].node->KillAllOf(target);
}

void TweenNode::Clear() {
  // From here on, old handles find nothing. The owner, ease, delay and duration are left alone, as
  // Create sets them anew.
  CutLifelines();
  apply = nullptr;
  callbacks.clear();
  steps.clear();
  elapsed = 0;
  isSequence = realTime = paused = started = completing = ended = false;
}

Tweener::Tweener() { Run::On(Phase::Tweens).AddListener(this, &Tweener::Advance); }

TweenNode& Tweener::Add() {
  // A deque does not move its elements when it grows at the end, so pointers to nodes stay valid.
  if (spare.empty()) spare.push_back(&nodes.emplace_back());
  playing.push_back(spare.back());
  spare.pop_back();
  return *playing.back();
}

bool Tweener::Withdraw(const TweenNode& node) {
  // Searched from the newest, where a step made just now is found soonest. The place is nulled
  // rather than erased, so that a pass under way keeps its indices.
  const auto place = std::find(playing.rbegin(), playing.rend(), &node);
  if (place == playing.rend()) return false;
  *place = nullptr;
  return true;
}

void Tweener::KillAllOf(Lifeline target) {
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    if (playing[i]) playing[i]->KillAllOf(target);
  }
}

void Tweener::Reserve(std::size_t count) {
  playing.reserve(count);
  spare.reserve(count);
  while (nodes.size() < count) spare.push_back(&nodes.emplace_back());
}

int Tweener::ActiveCount() const {
  return static_cast<int>(std::ranges::count_if(playing, [](TweenNode* node) { return node && node->IsActive(); }));
}

void Tweener::Advance() {
  const float delta = Time::Delta();
  const float realDelta = Time::RealDelta();
  // The count is taken beforehand, so tweens added during the pass wait for the next one.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    TweenNode* node = playing[i];
    if (!node || node->paused) continue;
    node->elapsed += node->realTime ? realDelta : delta;
    node->Seek(static_cast<float>(node->elapsed));
  }

  for (std::size_t i = 0; i < playing.size(); ++i) {
    if (playing[i] && !playing[i]->IsActive()) Recycle(*std::exchange(playing[i], nullptr));
  }
  std::erase(playing, nullptr);
}

void Tweener::Recycle(TweenNode& node) {
  // The steps go first, because Clear empties the list that leads to them.
  for (const TweenNode::Step& step : node.steps) Recycle(*step.node);
  node.Clear();
  spare.push_back(&node);
}

}  // namespace tavrin
