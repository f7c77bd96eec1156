#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/run/event.h"
#include "engine/run/run.h"

namespace tavrin {

class ISignal {
 public:
  virtual ~ISignal() = default;
  /// The signal's class name with its namespaces, separated by full stops.
  virtual const std::string& Hash() const = 0;
};

class BaseSignal : public ISignal {
 public:
  BaseSignal() = default;
  BaseSignal(const BaseSignal&) = delete;
  BaseSignal& operator=(const BaseSignal&) = delete;

  const std::string& Hash() const override;

 private:
  mutable std::string hash;
};

/// How a payload is handed to a dispatch: plain values are copied first, so that a listener that changes their source
/// does not change what the later listeners hear. Anything else is shared.
template <class T>
using PayloadArgument = std::conditional_t<std::is_trivially_destructible_v<T>, T, const T&>;

/// The base of every signal: `struct AddCoinSignal final : SignalBase<int> {};`. Listeners run within `Dispatch`.
template <class... Args>
class SignalBase : public BaseSignal, public Event<Args...> {
 public:
  void Dispatch(PayloadArgument<Args>... args) { Event<Args...>::Dispatch(args...); }
};

/// Makes the run's one instance of each signal class, and finds those made so far by name.
class SignalHub final {
 public:
  template <std::derived_from<ISignal> T>
  T& Get() {
    T* signal = Run::Find<T>();
    return signal ? *signal : Bind<T>();
  }

  /// A class that is bound already is logged as an error and keeps its instance.
  template <std::derived_from<ISignal> T>
  T& Bind() {
    if (T* bound = Run::Find<T>()) {
      ReportRebinding(*bound);
      return *bound;
    }
    T& signal = Run::Provide<T>();
    signals.push_back(&signal);
    return signal;
  }

  ISignal* GetSignalByHash(std::string_view signalHash) const;

  /// These reach only a signal without payload that has been fetched before; otherwise they do nothing.
  template <class... Listener>
  void AddListenerToHash(std::string_view signalHash, Listener... handler) const {
    if (auto* signal = dynamic_cast<SignalBase<>*>(GetSignalByHash(signalHash))) signal->AddListener(handler...);
  }
  template <class... Listener>
  void RemoveListenerFromHash(std::string_view signalHash, Listener... handler) const {
    if (auto* signal = dynamic_cast<SignalBase<>*>(GetSignalByHash(signalHash))) signal->RemoveListener(handler...);
  }

 private:
  static void ReportRebinding(const ISignal& signal);

  std::vector<ISignal*> signals;
};

/// The run's hub: `Signal::Get<AddCoinSignal>().Dispatch(10)`.
class Signal final {
 public:
  Signal() = delete;

  template <std::derived_from<ISignal> T>
  static T& Get() {
    return PerRun<SignalHub>().Get<T>();
  }
  /// Removes every listener of `owner` from each of these signals.
  template <std::derived_from<ISignal>... Signals>
  static void RemoveListeners(const auto* owner) {
    (Get<Signals>().RemoveListeners(owner), ...);
  }
  template <class... Listener>
  static void AddListenerToHash(std::string_view signalHash, Listener... handler) {
    PerRun<SignalHub>().AddListenerToHash(signalHash, handler...);
  }
  template <class... Listener>
  static void RemoveListenerFromHash(std::string_view signalHash, Listener... handler) {
    PerRun<SignalHub>().RemoveListenerFromHash(signalHash, handler...);
  }
};

/// A signal that is raised once in a run. Whoever may come later asks `Triggered` first, and listens only if it is
/// false.
template <class Self>
class ReadySignal : public SignalBase<> {
 public:
  static bool Triggered() { return Signal::Get<Self>().triggered; }
  static bool Trigged() { return Triggered(); }
  /// The raiser calls it right after the dispatch.
  static void SetTriggered() { Signal::Get<Self>().triggered = true; }

 private:
  bool triggered = false;
};

}  // namespace tavrin
