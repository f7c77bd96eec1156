#include "engine/run/event.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ranges>
#include <unordered_set>

#include "engine/run/listener_census.h"

namespace tavrin {

namespace {
std::atomic<std::int64_t> heldListeners = 0;

/// Every list that has held a listener, for the census. A list may come and go on any thread, hence the guard; the
/// registry is never destroyed, so that the lists of static events may leave it at the exit.
struct Registry {
  std::mutex guard;
  std::unordered_set<const ListenerList*> lists;
};
Registry& Lists() {
  static auto* registry = new Registry();
  return *registry;
}
}  // namespace

/// One dispatch under way. While there is any, removed listeners keep their places and are only marked.
struct ListenerList::Walk {
  ListenerList* list;
  Walk* outer;

  explicit Walk(ListenerList& list) : list(&list), outer(list.innermostWalk) { list.innermostWalk = this; }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;
  ~Walk() {
    if (!list) return;
    list->innermostWalk = outer;
    list->Compact();
  }
};

ListenerList::~ListenerList() {
  for (Walk* walk = innermostWalk; walk; walk = walk->outer) walk->list = nullptr;
  heldListeners -= static_cast<std::int64_t>(listeners.size() - retired);
  if (isListed) {
    Registry& registry = Lists();
    const std::scoped_lock lock(registry.guard);
    registry.lists.erase(this);
  }
}

std::int64_t HeldListenerCount() { return heldListeners; }

std::int64_t LiveListenerCount(const std::function<bool(const Lifeline& owner)>& leaveOut) {
  Registry& registry = Lists();
  const std::scoped_lock lock(registry.guard);
  std::int64_t count = 0;
  for (const ListenerList* list : registry.lists) count += list->ListenerCount(leaveOut);
  return count;
}

void ListenerList::Add(Listener listener) {
  // Before the list grows, drop those whose objects went without unsubscribing.
  if (listeners.size() == listeners.capacity()) {
    needsCompacting = true;
    Compact();
  }
  if (!isListed) {
    Registry& registry = Lists();
    const std::scoped_lock lock(registry.guard);
    registry.lists.insert(this);
    isListed = true;
  }
  listeners.push_back(std::move(listener));
  ++heldListeners;
}

void ListenerList::RemoveLast(Lifeline owner, const Listener::Method& method) {
  for (Listener& listener : std::views::reverse(listeners)) {
    if (listener.lastDispatch == 0 && listener.owner == owner && listener.method == method) {
      Retire(listener);
      break;
    }
  }
  Compact();
}

void ListenerList::RemoveAllOf(Lifeline owner) {
  for (Listener& listener : listeners) {
    if (listener.owner == owner) Retire(listener);
  }
  Compact();
}

void ListenerList::RemoveAllListeners() {
  for (Listener& listener : listeners) Retire(listener);
  Compact();
}

int ListenerList::ListenerCount(const std::function<bool(const Lifeline& owner)>& leaveOut) const {
  return static_cast<int>(std::ranges::count_if(listeners, [&](const Listener& listener) {
    return listener.lastDispatch == 0 && !listener.owner.IsCut() && !(leaveOut && leaveOut(listener.owner));
  }));
}

void ListenerList::CallAll(const void* payload) {
  const std::uint64_t number = ++dispatchNumber;
  const std::size_t count = listeners.size();
  Walk walk(*this);
  for (std::size_t i = 0; i < count && walk.list; ++i) {
    const Listener& entry = listeners[i];
    if (entry.lastDispatch != 0 && entry.lastDispatch < number) continue;
    if (entry.owner.IsCut()) {
      needsCompacting = true;
      continue;
    }
    // A copy, since the call may add listeners and so move the list.
    const Listener listener = entry;
    listener.call(listener, payload);
  }
}

void ListenerList::Retire(Listener& listener) {
  if (listener.lastDispatch != 0) return;
  listener.lastDispatch = dispatchNumber;
  ++retired;
  --heldListeners;
  if (innermostWalk) {
    // It still runs in the dispatches under way.
    needsCompacting = true;
  } else {
    listener.function.reset();
  }
}

void ListenerList::Compact() {
  if (innermostWalk || !(needsCompacting || retired * 2 > listeners.size())) return;
  needsCompacting = false;
  retired = 0;
  std::erase_if(listeners, [](const Listener& listener) {
    if (listener.lastDispatch != 0) return true;
    if (!listener.owner.IsCut()) return false;
    --heldListeners;
    return true;
  });
}

}  // namespace tavrin
