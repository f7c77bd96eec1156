#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace tavrin {

/// Calls the hooks of the run's components, each inside `Guarded`. Game code has no use for it.
class Lifecycle final {
 public:
  /// Runs `build`, and holds back the hooks of what it adds until it is done: then all are created, then all enabled.
  void Build(const std::function<void()>& build);
  void Introduce(Component& component);

  /// Enables or disables it, if its flags now ask for that.
  void Refresh(Component& component);
  void RefreshActivity(Object& object);

  void StartNewComponents();
  /// Calls one of the per-frame hooks, in the order in which the components were enabled.
  void Tick(Component::Tick tick);
  void Unlist(Component& component, Component::Tick tick);

  void AnnounceFocus(bool focused);
  void AnnounceQuit();

  void Doom(Object& object) { doomed.emplace_back(object); }
  void DestroyDoomed();

  /// Counts the changes of activity of the components that ask for it, each object's change of parent, and what else
  /// is told of: while the count stands, what was derived from them holds.
  std::uint64_t Changes() const { return changes; }
  void CountChange() { ++changes; }

  /// Returns the new object's id.
  int CountNewObject();
  void CountFreedObject() { --objectCount; }
  int ObjectCount() const { return objectCount; }

 private:
  void CreatePending();
  void List(Component& component);
  void SpreadActivity(Object& object);
  void Announce(const std::function<void(Component&)>& hook);
  /// Returns whether anything was left to tell.
  bool TellOfDestruction(const std::vector<Handle<Object>>& objects);

  std::vector<Component*> uncreated;
  std::vector<Handle<Component>> unstarted;
  std::vector<Handle<Component>> starting;
  /// A component that leaves a list leaves a null behind, until the next tick closes the gaps.
  std::array<std::vector<Component*>, 3> ticking;
  /// A stack of the components whose objects' activity is changing; a hook may change more.
  std::vector<Component*> changing;
  std::vector<Handle<Object>> doomed;
  std::uint64_t changes = 0;
  int buildDepth = 0;
  int objectCount = 0;
  int lastObjectId = 0;
};

}  // namespace tavrin
