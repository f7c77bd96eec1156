#pragma once

#include <string>
#include <vector>

#include "core/signals/signal.h"

namespace tavrin {

/// A message between particular components, where a signal would be too wide: a member of a per-run struct, to which
/// both sides are handed a pointer.
template <class... Args>
class IGameEvent : public Event<Args...> {
 public:
  virtual ~IGameEvent() = default;
  virtual void Trigger(PayloadArgument<Args>... args) = 0;
};

template <class... Args>
class BaseGameEvent : public IGameEvent<Args...> {
 public:
  BaseGameEvent() = default;
  BaseGameEvent(const BaseGameEvent&) = delete;
  BaseGameEvent& operator=(const BaseGameEvent&) = delete;

  void Trigger(PayloadArgument<Args>... args) override { this->Dispatch(args...); }
  /// Drops every listener without calling it.
  void Disable() { this->RemoveAllListeners(); }
};

using GameEvent = BaseGameEvent<>;
using BoolGameEvent = BaseGameEvent<bool>;
using IntGameEvent = BaseGameEvent<int>;
using FloatGameEvent = BaseGameEvent<float>;
using StringGameEvent = BaseGameEvent<std::string>;

}  // namespace tavrin
