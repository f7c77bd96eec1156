/*
 * Reads the pack index that unlocks each item and answers questions about it. Lookups go through
 * EntryOf, whose -1 the callers treat as an item without a lock.
 */
#include "state/progress/unlockable_items_list.h"

#include "core/collections/list_extensions.h"

namespace tavrin {

UnlockableItemsList::UnlockableItemsList() {
  for (const auto& [name, packIndex] : LoadTuning("unlocks").Members()) {
    const auto item = ParseEnum<UnlockableItem>(name);
    if (!item) packIndex.Fail("is not an unlockable item");
    unlockableItems.push_back({packIndex.AtLeast(0), *item});
  }
}

int UnlockableItemsList::EntryOf(UnlockableItem item) const {
  // Keeps None free of any lock, even if the list has an entry for it.
  if (item == UnlockableItem::None) return -1;
  return ListExtensions::FindIndex(unlockableItems | std::views::transform(&UnlockableItemIndex::unlockableItem), item);
}

bool UnlockableItemsList::IsUnlocked(UnlockableItem item, int packIndex) const {
  const int entry = EntryOf(item);
  return entry < 0 || packIndex >= unlockableItems[entry].PackIndex;
}

int UnlockableItemsList::GetLevelForUnlock(UnlockableItem item) const {
  const int entry = EntryOf(item);
  // Index 4 is shown as pack 5. The cap before adding 1 keeps the largest int from overflowing.
  return entry < 0 ? -1 : std::min(unlockableItems[entry].PackIndex, std::numeric_limits<int>::max() - 1) + 1;
}

void UnlockableItemsList::UpdateItem(UnlockableItem item, int packIndex) {
  if (const int entry = EntryOf(item); entry >= 0) unlockableItems[entry].PackIndex = packIndex;
}

}  // namespace tavrin
