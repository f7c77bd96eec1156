#pragma once

#include "core/collections/performant_list.h"

namespace tavrin {

/// A fixed-capacity path: despite its name, `Peek` and `Dequeue` give the newest element. Indices and walks start at
/// the oldest.
template <class T>
class PerformantQueue final {
 public:
  using value_type = T;

  explicit PerformantQueue(int maxSize) : array(maxSize) {}

  int Count() const { return array.Count(); }
  T& operator[](int index) { return array[index]; }
  const T& operator[](int index) const { return array[index]; }

  void Enqueue(T obj) { array.Add(std::move(obj)); }
  /// 1 is the newest, 2 the one before it.
  T Peek(int count = 1) const {
    if (Count() == 0) throw std::runtime_error("Queue is empty!");
    return array[count < 1 ? Count() : Count() - count];
  }
  T Dequeue() {
    T newest = Peek();
    array.RemoveLast();
    return newest;
  }
  void Clear() { array.Clear(); }

  std::span<const T> Span() const { return array.Span(); }
  auto begin() const { return array.begin(); }
  auto end() const { return array.end(); }

 private:
  PerformantList<T> array;
};

/// A live view of a queue, which must outlive it.
template <class T>
class ReadonlyPerformantQueue final {
 public:
  using value_type = T;

  explicit ReadonlyPerformantQueue(const PerformantQueue<T>& list) : actualList(&list) {}

  int Count() const { return actualList->Count(); }
  const T& operator[](int index) const { return (*actualList)[index]; }
  T Peek(int count = 1) const { return actualList->Peek(count); }

  std::span<const T> Span() const { return actualList->Span(); }
  auto begin() const { return actualList->begin(); }
  auto end() const { return actualList->end(); }

 private:
  const PerformantQueue<T>* actualList;
};

}  // namespace tavrin
