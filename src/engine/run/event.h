#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/run/handle.h"

namespace tavrin {

/// The part of `Event` that does not depend on the payload.
class ListenerList {
 public:
  ListenerList() = default;
  /// Listeners belong to the event that they were added to: copying a record that holds one does not copy them.
  ListenerList(const ListenerList&) {}
  ListenerList& operator=(const ListenerList&) { return *this; }
  ~ListenerList();

  /// Removes every listener that was added for `owner`, functions included.
  template <class T>
  void RemoveListeners(const T* owner) {
    RemoveAllOf(LifelineOf(*owner));
  }
  void RemoveAllListeners();

  /// Those that a dispatch would call now, but for those whose owners `leaveOut` names.
  int ListenerCount(const std::function<bool(const Lifeline& owner)>& leaveOut = {}) const;

 protected:
  struct Listener {
    using Method = std::array<char, sizeof(void (Tracked::*)())>;

    Lifeline owner;
    void* receiver = nullptr;
    Method method{};
    std::shared_ptr<void> function;
    void (*call)(const Listener&, const void* payload) = nullptr;
    /// The number of the last dispatch that still calls it; 0 while it is subscribed.
    std::uint64_t lastDispatch = 0;
  };

  void Add(Listener listener);
  void RemoveLast(Lifeline owner, const Listener::Method& method);
  void CallAll(const void* payload);

 private:
  struct Walk;

  void RemoveAllOf(Lifeline owner);
  void Retire(Listener& listener);
  void Compact();

  std::vector<Listener> listeners;
  Walk* innermostWalk = nullptr;
  std::uint64_t dispatchNumber = 1;
  /// Removed, and still in `listeners`: they are dropped in bulk, so that removing one after another costs no more
  /// than adding them did.
  std::size_t retired = 0;
  /// Whether some of `listeners` have to go as soon as no dispatch is under way.
  bool needsCompacting = false;
  /// Whether the census knows of it. A copy starts unknown, as it starts empty.
  bool isListed = false;
};

/// The one listener list, behind signals, settings, buttons and the frame's phases.
///
/// A dispatch calls, in the order of subscription and without allocating, the listeners that were there when it began:
/// one added meanwhile waits for the next, one removed meanwhile still runs, one whose object is gone is skipped.
/// An exception from a listener leaves the dispatch. A listener takes the whole payload or none of it.
template <class... Args>
class Event : public ListenerList {
 public:
  /// The same pair may be added twice, and is then called twice. `receiver` is `Tracked`.
  template <class T, class C, class M>
  void AddListener(T* receiver, M C::* method) {
    Add({.owner = LifelineOf(*receiver),
         .receiver = const_cast<C*>(static_cast<const C*>(receiver)),
         .method = BytesOf(method),
         .call = [](const Listener& listener, const void* payload) {
           M C::* stored;
           std::memcpy(&stored, listener.method.data(), sizeof stored);
           C* object = static_cast<C*>(listener.receiver);
           if constexpr (std::is_invocable_v<M C::*, C*, const Args&...>) {
             std::apply([&](const Args&... args) { (object->*stored)(args...); }, Unpack(payload));
           } else {
             (object->*stored)();
           }
         }});
  }

  /// Removes the latest occurrence of the pair, if there is one.
  template <class T, class C, class M>
  void RemoveListener(T* receiver, M C::* method) {
    RemoveLast(LifelineOf(*receiver), BytesOf(method));
  }

  /// Calls `function` for as long as `owner` lives, or until `RemoveListeners(owner)`.
  template <class T, class F>
    requires(!std::is_member_pointer_v<F>)
  void AddListener(const T* owner, F function) {
    AddFunction(LifelineOf(*owner), std::move(function));
  }

  /// Calls `function` for as long as the event lives. For wiring inside one template.
  template <class F>
  void AddListener(F function) {
    AddFunction({}, std::move(function));
  }

  void Dispatch(const Args&... args) {
    const Payload payload(args...);
    CallAll(&payload);
  }

 private:
  using Payload = std::tuple<const Args&...>;

  static const Payload& Unpack(const void* payload) { return *static_cast<const Payload*>(payload); }

  template <class C, class M>
  static Listener::Method BytesOf(M C::* method) {
    static_assert(sizeof method == sizeof(Listener::Method));
    Listener::Method bytes;
    std::memcpy(bytes.data(), &method, sizeof method);
    return bytes;
  }

  template <class F>
  void AddFunction(Lifeline owner, F function) {
    Add({.owner = owner,
         .function = std::make_shared<F>(std::move(function)),
         .call = [](const Listener& listener, const void* payload) {
           F& stored = *static_cast<F*>(listener.function.get());
           if constexpr (std::is_invocable_v<F&, const Args&...>) {
             std::apply(stored, Unpack(payload));
           } else {
             stored();
           }
         }});
  }
};

}  // namespace tavrin
