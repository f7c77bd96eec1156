#pragma once

#include <cstddef>
#include <iterator>

namespace tavrin {

/// Walks a collection by position until it meets the count as it is then, so the collection may change meanwhile: what
/// is added is visited, and a removal shortens the walk.
template <class Collection, class T>
class IndexIterator final {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;

  /// The end of any collection.
  IndexIterator() = default;
  explicit IndexIterator(Collection& collection) : collection(&collection) {}

  decltype(auto) operator*() const { return collection->At(index); }
  IndexIterator& operator++() {
    ++index;
    return *this;
  }
  IndexIterator operator++(int) {
    const IndexIterator before = *this;
    ++index;
    return before;
  }

  friend bool operator==(const IndexIterator& a, const IndexIterator& b) { return a.Position() == b.Position(); }

 private:
  int Position() const { return collection && index < collection->Count() ? index : -1; }

  Collection* collection = nullptr;
  int index = 0;
};

}  // namespace tavrin
