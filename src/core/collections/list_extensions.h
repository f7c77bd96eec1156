#pragma once

#include <algorithm>
#include <vector>

#include "core/random/seeded_random.h"

namespace tavrin {

/// An index outside the list throws, and so does shifting an empty list.
namespace ListExtensions {

/// -1 if it is not there.
template <class List, class T>
int FindIndex(const List& list, const T& value) {
  const auto found = std::ranges::find(list, value);
  return found == std::ranges::end(list) ? -1
                                         : static_cast<int>(std::ranges::distance(std::ranges::begin(list), found));
}

template <class Sequence, class F>
void ForEach(Sequence&& sequence, F action) {
  for (auto&& element : sequence) action(element);
}

template <class List>
void Swap(List& list, int indexA, int indexB) {
  std::swap(list.at(static_cast<std::size_t>(indexA)), list.at(static_cast<std::size_t>(indexB)));
}

/// Shuffles the elements from `startIndex` to `endIndex`, both included. A seed gives the same order in every build.
template <class List>
void Shuffle(List& list, int startIndex, int endIndex, SeededRandom& random = ThreadSafeRandom::Random()) {
  if (endIndex <= startIndex) return;
  if (startIndex < 0 || endIndex >= std::ssize(list))
    throw std::out_of_range("The range to shuffle is outside the list");
  for (int n = endIndex - startIndex + 1; n > 1; --n) Swap(list, startIndex + random.Next(n), startIndex + n - 1);
}
template <class List>
void Shuffle(List& list, int startIndex, SeededRandom& random = ThreadSafeRandom::Random()) {
  Shuffle(list, startIndex, static_cast<int>(list.size()) - 1, random);
}
template <class List>
void Shuffle(List& list, SeededRandom& random = ThreadSafeRandom::Random()) {
  Shuffle(list, 0, random);
}

/// The first element goes last.
template <class List>
void ShiftLeft(List& list) {
  if (list.empty()) throw std::out_of_range("An empty list cannot be shifted");
  std::rotate(list.begin(), list.begin() + 1, list.end());
}
/// The last element goes first.
template <class List>
void ShiftRight(List& list) {
  if (list.empty()) throw std::out_of_range("An empty list cannot be shifted");
  std::rotate(list.begin(), list.end() - 1, list.end());
}

/// Moves the last element into the hole.
template <class List>
void OptimizedRemoveAt(List& list, int index) {
  Swap(list, index, static_cast<int>(list.size()) - 1);
  list.pop_back();
}

}  // namespace ListExtensions

}  // namespace tavrin
