#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/animation/animation_data.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/run/run.h"
#include "engine/scene/component.h"

namespace tavrin {

class ISequence {
 public:
  virtual ~ISequence() = default;
  /// Starts the loop that plays the entries, until `token` is cancelled.
  virtual void Run(CancellationToken token) = 0;
  virtual void Add(std::unique_ptr<IAnimationData> animation) = 0;
};

/// Once a frame, when nothing is playing, starts the entries of the lowest order, in the order of their arrival. An
/// entry that fails is logged, and the queue goes on.
class AnimationQueue : public Tracked, public ISequence {
 public:
  void Run(CancellationToken token) override { Loop(std::move(token)); }
  void Add(std::unique_ptr<IAnimationData> animation) override;

 private:
  Task<> Loop(CancellationToken token);

  /// By rising order.
  std::vector<std::unique_ptr<IAnimationData>> animationStack;
};

/// A queue that is known by its class: `class MySequence final : public BaseAnimationSequence<MySequence> {};`.
template <class T>
class BaseAnimationSequence : public AnimationQueue {
 public:
  template <std::derived_from<IAnimationData> Data>
  static void Append(Data animation);
};

/// Holds the sequences, which play presentation steps in order without the steps knowing of each other.
class AnimationSequencer final : public Component, public IReset {
 public:
  class DefaultSequence final : public BaseAnimationSequence<DefaultSequence> {};

  void Init();
  /// Stops every sequence for good.
  void ResetObject() override;

  /// Made and started at the first request.
  template <std::derived_from<ISequence> T>
  static T& Get() {
    std::unique_ptr<ISequence>& sequence = PerRun<State>().sequences[typeid(T)];
    if (!sequence) {
      sequence = std::make_unique<T>();
      sequence->Run(PerRun<State>().cancelTokens.emplace_back().Token());
    }
    return static_cast<T&>(*sequence);
  }

  /// Queues on the default sequence. Without a sequencer the entry is dropped.
  template <std::derived_from<IAnimationData> Data>
  static void Add(Data animation) {
    if (PerRun<State>().instance) DefaultSequence::Append(std::move(animation));
  }

 private:
  struct State {
    Handle<AnimationSequencer> instance;
    std::map<std::type_index, std::unique_ptr<ISequence>> sequences;
    std::vector<CancellationSource> cancelTokens;
  };

  void OnDestroyed() override { ResetObject(); }
};

template <class T>
template <std::derived_from<IAnimationData> Data>
void BaseAnimationSequence<T>::Append(Data animation) {
  AnimationSequencer::Get<T>().Add(std::make_unique<Data>(std::move(animation)));
}

class GoalCompletedSequence final : public BaseAnimationSequence<GoalCompletedSequence> {};
class AreaGiftSequence final : public BaseAnimationSequence<AreaGiftSequence> {};
class MoveToNewAreaSequence final : public BaseAnimationSequence<MoveToNewAreaSequence> {};

}  // namespace tavrin
