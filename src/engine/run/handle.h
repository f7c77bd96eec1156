#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace tavrin {

class Tracked;

/// Tells whether one `Tracked` thing still exists: a slot, and the generation that the slot had then.
class Lifeline final {
 public:
  Lifeline() = default;

  /// False for a lifeline to nothing.
  bool IsAlive() const { return slot && slot->generation == generation; }
  /// True only if it led to something, and that is gone.
  bool IsCut() const { return slot && slot->generation != generation; }

  friend bool operator==(const Lifeline&, const Lifeline&) = default;

 private:
  friend class Tracked;
  struct Slot {
    std::uint64_t generation = 0;
    Slot* nextFree = nullptr;
  };
  explicit Lifeline(const Slot* slot) : slot(slot), generation(slot->generation) {}

  const Slot* slot = nullptr;
  std::uint64_t generation = 0;
};

/// The base of whatever a handle, a listener or a tween may refer to. A copy is a new thing. Main thread only.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { CutLifelines(); }

  Lifeline GetLifeline() const;
  /// Rises each time the lifelines of something are cut: while it stays, every handle taken since leads where it did.
  static std::uint64_t Cuts() { return cuts; }

 protected:
  /// Makes every handle that was taken so far stale.
  void CutLifelines();

 private:
  static Lifeline::Slot* freeSlots;
  static std::uint64_t cuts;
  mutable Lifeline::Slot* slot = nullptr;
};

/// `T` is a `Tracked` class, or an interface whose implementations are.
template <class T>
Lifeline LifelineOf(const T& thing) {
  if constexpr (std::is_base_of_v<Tracked, T>) {
    return static_cast<const Tracked&>(thing).GetLifeline();
  } else {
    return dynamic_cast<const Tracked&>(thing).GetLifeline();
  }
}

/// A pointer that turns null when its target goes. Hold one for whatever is kept across frames and not owned.
template <class T>
class Handle final {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target), lifeline(target ? LifelineOf(*target) : Lifeline()) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return lifeline.IsAlive(); }

  /// These throw where a pointer would dangle.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline.IsAlive()) throw std::logic_error("An empty or stale handle was followed");
    return target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Lifeline lifeline;
};

}  // namespace tavrin
