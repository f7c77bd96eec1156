#pragma once

#include <array>
#include <ranges>
#include <vector>

#include "core/collections/performant_list.h"
#include "core/pooling/lifecycle_interfaces.h"

namespace tavrin {

/// Something attached to a block or a ribbon.
class IMechanic {
 public:
  virtual ~IMechanic() = default;
  /// Its owner goes back to the pool.
  virtual void Disable() = 0;
};

/// The mechanics of one block or ribbon, in the order in which they joined. It owns none of them. A query may name any
/// class or interface, related to `T` or not, and gives pointers that are never null.
template <class T>
class MechanicsHolder final : public IReset {
 public:
  static constexpr int MAX_SIZE = 32;

  /// The answer to a query. It lives on the stack, so whoever walks it may ask the same holder again.
  template <class T1>
  class Matches final {
   public:
    int Count() const { return count; }
    T1* const* begin() const { return found.data(); }
    T1* const* end() const { return found.data() + count; }

   private:
    friend class MechanicsHolder;
    std::array<T1*, MAX_SIZE> found;
    int count = 0;
  };

  void AddMechanicReference(T& mechanic) { mechanicsList.Add(&mechanic); }

  /// Whether it holds any of these kinds.
  template <class... T1>
  bool HasMechanic() const {
    return (GetMechanic<T1>() || ...);
  }

  /// The first, or null.
  template <class T1>
  T1* GetMechanic() const {
    for (T* mechanic : mechanicsList.Span()) {
      if (auto* match = dynamic_cast<T1*>(mechanic)) return match;
    }
    return nullptr;
  }

  template <class T1>
  Matches<T1> GetMechanicsOptimized() const {
    Matches<T1> matches;
    for (T* mechanic : mechanicsList.Span()) {
      if (auto* match = dynamic_cast<T1*>(mechanic)) matches.found[matches.count++] = match;
    }
    return matches;
  }

  /// Replaces what `list` holds.
  template <class T1>
  std::vector<T1*>& GetMechanicsOptimized(std::vector<T1*>& list) const {
    list.clear();
    return FillMechanicsOptimized(list);
  }

  /// Appends to `list`.
  template <class T1>
  std::vector<T1*>& FillMechanicsOptimized(std::vector<T1*>& list) const {
    for (T1* match : GetMechanicsOptimized<T1>()) list.push_back(match);
    return list;
  }

  /// A lazy view.
  template <class T1>
  auto GetMechanicsEnumerator() const {
    return mechanicsList.Span() | std::views::transform([](T* mechanic) { return dynamic_cast<T1*>(mechanic); }) |
           std::views::filter([](T1* match) { return match != nullptr; });
  }

  template <class T1>
  std::vector<T1*> GetMechanics() const {
    const Matches<T1> matches = GetMechanicsOptimized<T1>();
    return {matches.begin(), matches.end()};
  }

  const PerformantList<T*>& GetAllMechanics() const { return mechanicsList; }

  /// These two leave the mechanics in the holder.
  template <class T1>
  void DisableMechanic() {
    for (T1* match : GetMechanicsOptimized<T1>()) match->Disable();
  }
  void DisableAllMechanics() { DisableMechanic<T>(); }

  void ResetObject() override {
    DisableAllMechanics();
    mechanicsList.Clear();
  }

 private:
  PerformantList<T*> mechanicsList{MAX_SIZE};
};

template <class T>
class IMechanicsHolder {
 public:
  virtual ~IMechanicsHolder() = default;
  virtual MechanicsHolder<T>& MechanicHolder() = 0;
  const MechanicsHolder<T>& MechanicHolder() const { return const_cast<IMechanicsHolder*>(this)->MechanicHolder(); }
};

}  // namespace tavrin
