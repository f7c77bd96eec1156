#pragma once

#include <deque>
#include <vector>

#include "engine/time/tween.h"

namespace tavrin {

/// The state behind a `Tween`. It is reused only between two passes, so a callback may end any tween, its own too.
class TweenNode final : public Tracked {
 public:
  enum class Moment { Start, Update, Complete, Kill };

  bool IsActive() const { return !ended && !owner.IsCut(); }
  void On(Moment moment, Tween::Callback callback);
  /// Puts it `time` seconds after the beginning of its delay.
  void Seek(float time);
  void Complete();
  void Kill();

 private:
  friend class Tween;
  friend class Tweener;

  struct Step {
    TweenNode* node;
    bool joined;
    /// Seconds into the sequence, the step's delay aside.
    float start = 0;
  };

  /// Lays the steps of a sequence out, if it has not started, and returns delay plus duration.
  float Measure();
  void Apply(float share);
  void Call(Moment moment);
  void KillAllOf(Lifeline target);
  void Clear();

  Lifeline owner;
  std::function<void(float)> apply;
  Easing ease;
  float delay = 0;
  float duration = 0;
  double elapsed = 0;
  std::vector<std::pair<Moment, Tween::Callback>> callbacks;
  std::vector<Step> steps;
  bool isSequence = false;
  bool realTime = false;
  bool paused = false;
  bool started = false;
  bool completing = false;
  bool ended = false;
};

/// Owns the run's tweens and advances them once a frame, oldest first.
class Tweener final : public Tracked {
 public:
  Tweener();

  /// A blank tween, playing. One made during a pass waits for the next.
  TweenNode& Add();
  /// Stops playing `node` so that a sequence can. False if one already does.
  bool Withdraw(const TweenNode& node);
  void KillAllOf(Lifeline target);
  void Reserve(std::size_t count);
  int ActiveCount() const;

 private:
  void Advance();
  void Recycle(TweenNode& node);

  std::deque<TweenNode> nodes;
  std::vector<TweenNode*> spare;
  /// Null where one was withdrawn.
  std::vector<TweenNode*> playing;
};

}  // namespace tavrin
