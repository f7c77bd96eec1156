/*
 * Gathers the active renderers and groups, finds the nearest group around each, sorts them by
 * group, layer, order and age, and flattens the result into one list in which a group's contents
 * stand where the group itself sorts. Two shortcuts hand back the previous list: an unchanged
 * stamp, and then entries equal to those gathered before.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/render/roster.h"
#include "engine/run/run.h"
#include "engine/scene/lifecycle.h"

namespace tavrin {

std::span<Renderer* const> DrawOrder::Sort() {
  // Most frames change none of the members, their activity, their places or their parents, and so draw in the order of
  // the last, which is known without reading each member again.
  const std::span<Sortable* const> members = PerRun<Roster<Sortable>>().Members();
  const Stamp stamp{PerRun<Lifecycle>().Changes(), Tracked::Cuts(), members.size()};
  if (stamp == gatheredFrom) return sorted;
  gatheredFrom = stamp;
  entries.clear();
  groups.clear();
  for (Sortable* item : members) {
    if (!item->IsActiveAndEnabled()) continue;
    const int age = static_cast<int>(entries.size());
    entries.push_back({kNoGroup, item->sortingLayer, item->sortingOrder, age, item});
    if (item->isGroup) groups.push_back({item->GetObject().Id(), age});
  }

  if (!groups.empty()) {
    for (const Group& group : groups) {
      if (group.objectId >= std::ssize(groupByObject)) groupByObject.resize(group.objectId + 1, kNoGroup);
      // Of two groups on one object, the older holds.
      if (groupByObject[group.objectId] == kNoGroup) groupByObject[group.objectId] = group.age;
    }
    for (Entry& entry : entries) {
      const Object& object = entry.item->GetObject();
      // A group looks from its parent up, as from its own object it could find itself, and Flatten
      // would then never reach it.
      entry.group = GroupAround(entry.item->isGroup ? object.Parent() : &object);
    }
    for (const Group& group : groups) groupByObject[group.objectId] = kNoGroup;
  }
  // Compared before sorting, because lastGathered is kept in gathering order.
  if (entries == lastGathered) return sorted;
  lastGathered = entries;

  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    return std::tie(a.group, a.layer, a.order, a.age) < std::tie(b.group, b.layer, b.order, b.age);
  });

  sorted.clear();
  Flatten(kNoGroup);
  return sorted;
}

int DrawOrder::GroupAround(const Object* object) const {
  for (; object; object = object->Parent()) {
    if (object->Id() < std::ssize(groupByObject) && groupByObject[object->Id()] != kNoGroup)
      return groupByObject[object->Id()];
  }
  return kNoGroup;
}

void DrawOrder::Flatten(int group) {
  // After the sort, the entries of one group are a run. With A, a group G of age 1 and C outside,
  // and B in G, the run of -1 is A, G, C, and the list becomes A, B, C.
  auto entry = std::ranges::lower_bound(entries, group, {}, &Entry::group);
  for (; entry != entries.end() && entry->group == group; ++entry) {
    if (entry->item->isGroup) {
      Flatten(entry->age);
    } else {
      sorted.push_back(static_cast<Renderer*>(entry->item));
    }
  }
}

}  // namespace tavrin
