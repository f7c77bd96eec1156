#pragma once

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
  };
  struct Group {
    int objectId;
    int age;
  };

  int GroupAround(const Object* object) const;
  void Flatten(int group);

  std::vector<Entry> entries;
  /// By object id.
  std::vector<Group> groups;
  std::vector<Renderer*> sorted;
};

}  // namespace tavrin
