#pragma once

#include <fmt/format.h>
#include <memory>
#include <ranges>
#include <span>
#include <utility>

#include "core/collections/collection_errors.h"
#include "core/collections/index_iterator.h"

namespace tavrin {

/// A list for per-move code: it allocates once, and throws instead of growing. A failed operation changes nothing.
/// Slots beyond the count keep what they held, so it is for values, pointers and handles.
template <class T>
class PerformantList final {
 public:
  using value_type = T;

  explicit PerformantList(int capacity)
      : array(std::make_unique<T[]>(static_cast<std::size_t>(capacity))), capacity(capacity) {}

  int Capacity() const { return capacity; }
  int Count() const { return count; }

  T& At(int index) { return array[Checked(index)]; }
  const T& At(int index) const { return array[Checked(index)]; }
  T& operator[](int index) { return At(index); }
  const T& operator[](int index) const { return At(index); }

  void Add(T element) {
    if (count == capacity)
      throw InsufficientMemoryError(fmt::format("List at capacity({}), cannot add more items!", capacity));
    array[count++] = std::move(element);
  }

  /// A batch of known size is added whole or not at all; of any other sequence, what fits stays.
  template <class Sequence>
  void AddRange(Sequence&& elements) {
    if constexpr (std::ranges::sized_range<Sequence>) {
      const auto added = std::ranges::ssize(elements);
      if (added > capacity - count)
        throw InsufficientMemoryError(fmt::format("Cannot add elements as it is above the capacity (={})", capacity));
      // Counted, since `elements` may be this list.
      for (auto&& element : std::views::counted(std::ranges::begin(elements), added)) Add(element);
    } else {
      for (auto&& element : elements) Add(element);
    }
  }

  /// Keeps the order of the rest.
  void RemoveSlow(int index) {
    CheckRemoval(index);
    std::copy(&array[index] + 1, array.get() + count, &array[index]);
    --count;
  }
  /// Moves the last element into the hole.
  void ReorderFastRemove(int index) {
    CheckRemoval(index);
    std::swap(array[index], array[--count]);
  }
  void RemoveLast() { ReorderFastRemove(count - 1); }
  void Clear() { count = 0; }

  /// -1 if it is not there.
  int IndexOf(const T& element) const {
    for (int i = 0; i < count; ++i) {
      if (array[i] == element) return i;
    }
    return -1;
  }
  bool Contains(const T& element) const { return IndexOf(element) != -1; }

  /// The elements as they are now.
  std::span<const T> Span() const { return {array.get(), size()}; }

  std::size_t size() const { return static_cast<std::size_t>(count); }
  auto begin() { return IndexIterator<PerformantList, T>(*this); }
  auto end() { return IndexIterator<PerformantList, T>(); }
  auto begin() const { return IndexIterator<const PerformantList, T>(*this); }
  auto end() const { return IndexIterator<const PerformantList, T>(); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range("Index was out of bound");
    return index;
  }
  void CheckRemoval(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range(fmt::format("Index (={}) is out of range", index));
  }

  std::unique_ptr<T[]> array;
  int capacity;
  int count = 0;
};

namespace Helper {

/// A smaller fixed-capacity list, made to be derived from. Its indexer reaches every slot, whatever the count.
template <class T>
class PerformantList {
 public:
  explicit PerformantList(int maxSize)
      : array(std::make_unique<T[]>(static_cast<std::size_t>(maxSize))), maxSize(maxSize) {}
  virtual ~PerformantList() = default;

  virtual const T& At(int index) const { return Slot(index); }
  virtual void Set(int index, T value) { Slot(index) = std::move(value); }
  const T& operator[](int index) const { return At(index); }
  virtual int Count() const { return currentIndex; }

  virtual void Add(T element) {
    if (currentIndex == maxSize)
      throw OutOfMemoryError(fmt::format("PerformantList already at max capacity (= {})", maxSize));
    array[currentIndex++] = std::move(element);
  }
  virtual void AddRange(std::span<const T> elements) {
    if (std::ssize(elements) > maxSize - currentIndex)
      throw OutOfMemoryError(fmt::format("Cannot add elements as it is above the max capacity (={})  ", maxSize));
    for (const T& element : elements) Add(element);
  }
  virtual void Clear() { currentIndex = 0; }

  bool Contains(const T& element) const { return std::ranges::find(*this, element) != end(); }

  auto begin() const { return IndexIterator<const PerformantList, T>(*this); }
  IndexIterator<const PerformantList, T> end() const { return {}; }

 protected:
  std::unique_ptr<T[]> array;
  int currentIndex = 0;

 private:
  T& Slot(int index) const {
    if (index < 0 || index >= maxSize) throw std::out_of_range("Index was outside the storage");
    return array[index];
  }

  int maxSize;
};

}  // namespace Helper

}  // namespace tavrin
