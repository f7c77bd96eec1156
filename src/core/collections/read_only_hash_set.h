/*
 * Lets code read an unordered set through an interface that offers no way to change it. Calls are
 * forwarded to the set itself, so no elements are copied.
 */
#pragma once

#include <unordered_set>

namespace tavrin {

template <class T>
class IReadOnlyHashSet {
 public:
  using Iterator = typename std::unordered_set<T>::const_iterator;

  virtual ~IReadOnlyHashSet() = default;
  virtual bool Contains(const T& i) const = 0;
  virtual int Count() const = 0;
  // These are the set's own iterators, so an insertion that rehashes the set invalidates them.
  virtual Iterator begin() const = 0;
  virtual Iterator end() const = 0;
};

/// A live view of a set, which must outlive it.
template <class T>
class ReadOnlyHashSet final : public IReadOnlyHashSet<T> {
 public:
  explicit ReadOnlyHashSet(const std::unordered_set<T>& set) : set(&set) {}

  bool Contains(const T& i) const override { return set->contains(i); }
  int Count() const override { return static_cast<int>(set->size()); }
  typename IReadOnlyHashSet<T>::Iterator begin() const override { return set->begin(); }
  typename IReadOnlyHashSet<T>::Iterator end() const override { return set->end(); }

 private:
  // Copies of the view point to the same set.
  const std::unordered_set<T>* set;
};

inline namespace ReadOnlyHashSetExtensions {

// Deduces T from the argument, so callers need not name the element type.
template <class T>
ReadOnlyHashSet<T> AsReadOnly(const std::unordered_set<T>& s) {
  return ReadOnlyHashSet<T>(s);
}

}  // namespace ReadOnlyHashSetExtensions

}  // namespace tavrin
