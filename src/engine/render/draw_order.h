#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

namespace tavrin {

/// Puts the run's renderers in order. It keeps its memory from frame to frame.
class DrawOrder final {
 public:
  /// Those that are active and enabled, back to front. Valid until the next call.
  std::span<Renderer* const> Sort();

 private:
  static constexpr int kNoGroup = -1;

  struct Entry {
    /// The `age` of the group that it is sorted in.
    int group;
    int layer;
    int order;
    int age;
    Sortable* item;

    friend bool operator==(const Entry&, const Entry&) = default;
  };
  struct Group {
    int objectId;
    int age;
  };

  /// What the entries are gathered from: while none of it has changed, they are the same.
  struct Stamp {
    std::uint64_t changes;
    std::uint64_t cuts;
    std::size_t members;

    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  int GroupAround(const Object* object) const;
  void Flatten(int group);

  std::vector<Entry> entries;
  /// As they were gathered in the last frame, before sorting. Most frames gather the same, and keep their order.
  std::vector<Entry> lastGathered;
  std::vector<Group> groups;
  /// The age of the group on each object, by object id; `kNoGroup` between the frames. It grows only as far as the
  /// newest object with a group.
  std::vector<int> groupByObject;
  std::vector<Renderer*> sorted;
  std::optional<Stamp> gatheredFrom;
};

}  // namespace tavrin
