/*
 * Maps keys to values with two parallel lists, where a key and its value share one index. Lookups
 * find the index among the keys and use it on the values, so each change has to be made to both
 * lists in the same way.
 */
#pragma once

#include "core/collections/performant_list.h"
#include "core/data/printing.h"

namespace tavrin {

/// A small fixed-capacity map, searched linearly. Entries stand in the order of their addition, except that a removal
/// moves the last into the hole.
template <class TKey, class TValue>
class PerformantDictionary final {
 public:
  using value_type = std::pair<TKey, TValue>;

  explicit PerformantDictionary(int capacity) : keys(capacity), values(capacity) {}

  int Capacity() const { return keys.Capacity(); }
  int Count() const { return keys.Count(); }
  const PerformantList<TKey>& KeyCollection() const { return keys; }
  const PerformantList<TValue>& ValueCollection() const { return values; }

  /// Throws for an absent key; it is `Set` that adds one.
  const TValue& operator[](const TKey& key) const { return values[IndexOfPresentKey(key)]; }
  void Set(const TKey& key, TValue value) {
    // Replacing a present key's value takes no new slot, so it works even when the dictionary is
    // full.
    if (const int index = keys.IndexOf(key); index >= 0) {
      values[index] = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }

  bool ContainsKey(const TKey& key) const { return keys.Contains(key); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const int index = keys.IndexOf(key);
    // An absent key overwrites the caller's value with a default one, so nothing it held before
    // survives a miss.
    value = index >= 0 ? values[index] : TValue{};
    return index >= 0;
  }

  void Add(const TKey& key, TValue value) {
    // Capacity is checked first, so adding a duplicate to a full dictionary reports the capacity,
    // not the key. Both checks precede the additions, so a refused entry leaves the two lists
    // equally long.
    if (Count() == Capacity())
      throw InsufficientMemoryError(fmt::format("Dictionary at capacity({}), cannot add more items!", Capacity()));
    if (ContainsKey(key))
      throw std::invalid_argument(fmt::format("An item with the same key '{}' has already been added.", TextOf(key)));
    keys.Add(key);
    values.Add(std::move(value));
  }
  void Remove(const TKey& key) {
    const int index = IndexOfPresentKey(key);
    // Both lists must use the same kind of removal: taking A from A, B, C leaves C, B in the keys,
    // and the values have to move alike.
    keys.ReorderFastRemove(index);
    values.ReorderFastRemove(index);
  }
  void Clear() {
    keys.Clear();
    values.Clear();
  }

  /// The entry at a position.
  value_type At(int index) const { return {keys[index], values[index]}; }
  // A walk yields pairs made by At, so changing one does not change the dictionary.
  auto begin() const { return IndexIterator<const PerformantDictionary, value_type>(*this); }
  auto end() const { return IndexIterator<const PerformantDictionary, value_type>(); }

 private:
  static std::string TextOf(const TKey& key) {
    // Keys that fmt cannot print are reported by their type, so a key type needs no formatter.
    if constexpr (fmt::is_formattable<TKey>::value) {
      return fmt::format("{}", key);
    } else {
      return TypeName(typeid(key));
    }
  }
  int IndexOfPresentKey(const TKey& key) const {
    const int index = keys.IndexOf(key);
    if (index < 0) throw KeyNotFoundError(fmt::format("Key '{}' not found.", TextOf(key)));
    return index;
  }

  PerformantList<TKey> keys;
  PerformantList<TValue> values;
};

}  // namespace tavrin
