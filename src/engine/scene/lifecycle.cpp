/*
 * Decides when the hooks of components run. A new component waits in `uncreated` until the
 * outermost build ends and gets `OnCreated`; from then on `Refresh` compares its flags and its
 * object's activity with `awake`, and calls a hook when they differ. Once awake, it waits in
 * `unstarted` for `StartNewComponents`, which puts it on the `ticking` lists. Hooks may change all
 * of this midway, so lists are swapped out, nulled in place or read by index.
 */
#include "engine/scene/lifecycle.h"

#include "engine/run/console.h"
#include "engine/scene/scenes.h"

namespace tavrin {

void Lifecycle::Build(const std::function<void()>& build) {
  const std::size_t before = uncreated.size();
  ++buildDepth;
  try {
    build();
  } catch (...) {
    // Half a template is never brought to life.
    --buildDepth;
    // This also drops what nested builds added, since their components wait for the outermost one.
    uncreated.resize(before);
    throw;
  }
  if (--buildDepth == 0) CreatePending();
}

void Lifecycle::Introduce(Component& component) {
  uncreated.push_back(&component);
  if (buildDepth == 0) CreatePending();
}

void Lifecycle::CreatePending() {
  // Taken out first: a hook may introduce more components, which then form a batch of their own.
  const std::vector<Component*> batch = std::exchange(uncreated, {});
  for (Component* component : batch) {
    Guarded([&] { component->OnCreated(); });
    component->created = true;
  }
  // A second pass, so that the `OnEnabled` calls made here find the whole batch created.
  for (Component* component : batch) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const bool awake =
      component.created && component.enabled && !component.destroyed && component.object->activeInHierarchy;
  // The new state is stored before the hook runs, so a hook that switches its own component back
  // is seen as a change in turn.
  if (std::exchange(component.awake, awake) == awake) return;
  if (component.countsActivity) ++changes;

  if (awake) {
    if (component.started) {
      List(component);
    } else {
      unstarted.emplace_back(component);
    }
    Guarded([&] { component.OnEnabled(); });
  } else {
    for (const auto tick : {Component::Tick::FixedStep, Component::Tick::Update, Component::Tick::LateUpdate}) {
      Unlist(component, tick);
    }
    Guarded([&] { component.OnDisabled(); });
  }
}

void Lifecycle::RefreshActivity(Object& object) {
  // `changing` serves nested calls as a stack. A hook that switches another object appends past
  // `end` and cuts back to it, and the growth may move the vector, hence the indexes.
  const std::size_t first = changing.size();
  SpreadActivity(object);
  const std::size_t end = changing.size();
  for (std::size_t i = first; i < end; ++i) {
    // Routines stop across the whole subtree before the first `OnDisabled` is called.
    if (!changing[i]->object->activeInHierarchy) changing[i]->StopAllRoutines();
  }
  for (std::size_t i = first; i < end; ++i) Refresh(*changing[i]);
  changing.resize(first);
}

void Lifecycle::SpreadActivity(Object& object) {
  const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
  // An unchanged object ends the descent, since its children inherit nothing new from it.
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) changing.push_back(component.get());
  for (const auto& child : object.children) SpreadActivity(*child);
}

void Lifecycle::StartNewComponents() {
  // What the `OnStart` calls enable lands in the other list and waits for the next frame.
  starting.swap(unstarted);
  for (const Handle<Component>& component : starting) {
    // A component switched off and on before its start is queued twice, and `started` lets only
    // one entry through. One that is asleep keeps `started` false, and `Refresh` queues it again
    // when it wakes.
    if (!component || !component->awake || std::exchange(component->started, true)) continue;
    List(*component);
    Guarded([&] { component->OnStart(); });
  }
  starting.clear();
}

void Lifecycle::List(Component& component) {
  for (std::size_t tick = 0; tick < ticking.size(); ++tick) {
    if (component.tickSlots[tick] != Component::kUnlisted) continue;
    component.tickSlots[tick] = static_cast<int>(ticking[tick].size());
    ticking[tick].push_back(&component);
  }
}

void Lifecycle::Unlist(Component& component, Component::Tick tick) {
  const auto index = static_cast<std::size_t>(tick);
  int& slot = component.tickSlots[index];
  // The place is nulled rather than erased, so that a `Tick` under way keeps its indexes. The next
  // `Tick` closes the gaps.
  if (slot >= 0) ticking[index][static_cast<std::size_t>(std::exchange(slot, Component::kUnlisted))] = nullptr;
}

void Lifecycle::Tick(Component::Tick tick) {
  static constexpr std::array kHooks{&Component::OnFixedStep, &Component::OnUpdate, &Component::OnLateUpdate};
  const auto index = static_cast<std::size_t>(tick);
  std::vector<Component*>& list = ticking[index];

  if (std::erase(list, nullptr) > 0) {
    // Slots must match the places again: with a null at 1 in a list of 4, the components at 2 and
    // 3 move to 1 and 2.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->tickSlots[index] = static_cast<int>(i);
  }
  // Components listed during the walk wait for the next one.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* component = list[i]) Guarded([&] { (component->*kHooks[index])(); });
  }
}

void Lifecycle::AnnounceFocus(bool focused) {
  Announce([focused](Component& component) { component.OnFocus(focused); });
  Announce([focused](Component& component) { component.OnPause(!focused); });
}

void Lifecycle::AnnounceQuit() {
  Announce([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Announce(const std::function<void(Component&)>& hook) {
  // Gathered before any hook runs, as hooks may change the tree. Activity is read just before each
  // call, so a component that an earlier hook deactivated is passed over.
  std::vector<Component*> audience;
  for (const auto& scene : Scenes::All()) {
    scene->Root().ForEachInChildren<Component>([&](Component& component) { audience.push_back(&component); });
  }
  for (Component* component : audience) {
    if (component->created && component->object->activeInHierarchy) Guarded([&] { hook(*component); });
  }
}

void Lifecycle::DestroyDoomed() {
  // The hooks may doom more objects, or add to those that are going.
  while (TellOfDestruction(doomed)) {
  }
  // Detaching comes after all the hooks, and from an emptied `doomed`, so that anything doomed
  // meanwhile is kept for the next call.
  for (const Handle<Object>& object : std::exchange(doomed, {})) {
    if (object && object->parent) object->Detach();
  }
}

// Returns whether it found components that were not yet marked, so the caller's loop ends with a
// pass that finds none. `destroyed` also keeps a component from being told twice when both its
// object and a parent are doomed.
bool Lifecycle::TellOfDestruction(const std::vector<Handle<Object>>& objects) {
  std::vector<Component*> going;
  for (const Handle<Object>& object : objects) {
    if (!object) continue;
    object->ForEachInChildren<Component>([&](Component& component) {
      if (!std::exchange(component.destroyed, true)) going.push_back(&component);
    });
  }
  for (Component* component : going) component->StopAllRoutines();
  // With `destroyed` set, `Refresh` puts the awake ones to sleep, so `OnDisabled` comes before
  // `OnDestroyed`.
  for (Component* component : going) Refresh(*component);
  for (Component* component : going) {
    if (component->created) Guarded([&] { component->OnDestroyed(); });
  }
  return !going.empty();
}

int Lifecycle::CountNewObject() {
  ++objectCount;
  return ++lastObjectId;
}

}  // namespace tavrin
