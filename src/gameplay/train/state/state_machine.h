#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>

#include "engine/run/event.h"

namespace tavrin {

/// A finite state machine over the enumeration `T`, with a guard on each transition.
template <class T>
class StateMachine final {
 public:
  struct State {
    T id;
    Event<> OnEnter;
    Event<> OnExit;
  };
  struct Transition {
    State* from;
    State* to;
    std::function<bool()> condition;
    Event<> OnTransition;
  };

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  State& AddState(T id) {
    if (HasState(id)) throw std::invalid_argument(fmt::format("Already have a state for = {}", id));
    return states.emplace_back(id);
  }
  Transition& AddTransition(T from, T to, std::function<bool()> condition) {
    State& source = Require(from);
    return transitions.emplace_back(&source, &Require(to), std::move(condition));
  }

  bool HasState(T id) { return GetState(id) != nullptr; }
  State* GetState(T id) {
    const auto found = std::ranges::find(states, id, &State::id);
    return found == states.end() ? nullptr : &*found;
  }
  /// Null before `StartAt` and after `Reset`.
  const State* Current() const { return currentState; }

  void StartAt(T id) {
    Reset();
    SetCurrent(Require(id));
  }
  void Reset() { currentState = nullptr; }

  /// Takes the first transition, in the order of their adding, that leaves the current state and whose guard holds.
  void Tick() {
    for (Transition& transition : transitions) {
      if (transition.from != currentState || !transition.condition()) continue;
      currentState->OnExit.Dispatch();
      SetCurrent(*transition.to);
      transition.OnTransition.Dispatch();
      OnTransition.Dispatch(transition.from->id, transition.to->id);
      return;
    }
  }

  /// From, to.
  Event<T, T> OnTransition;

 private:
  State& Require(T id) {
    State* state = GetState(id);
    if (!state) throw std::invalid_argument(fmt::format("Do have have state for = {}", id));
    return *state;
  }
  void SetCurrent(State& state) {
    currentState = &state;
    state.OnEnter.Dispatch();
  }

  std::deque<State> states;
  std::deque<Transition> transitions;
  State* currentState = nullptr;
};

/// One-shot facts for the guards, named by an enumeration of small values.
template <class T>
class TriggerHolder final {
 public:
  void Set(T trigger) { trigged |= BitOf(trigger); }
  /// Asking uses it up.
  bool IsSet(T trigger) { return (std::exchange(trigged, trigged & ~BitOf(trigger)) & BitOf(trigger)) != 0; }
  void Reset(T trigger) { trigged &= ~BitOf(trigger); }
  void ResetAll() { trigged = 0; }

 private:
  static unsigned BitOf(T trigger) { return 1u << static_cast<unsigned>(trigger); }

  unsigned trigged = 0;
};

}  // namespace tavrin
