#pragma once

#include "core/pooling/spawn_service.h"
#include "core/signals/level_signals.h"

namespace tavrin {

/// Where objects that come and go are made and given back. Whoever spawns one calls its `Init`.
class SpawnManager final {
 public:
  /// Takes the arguments of `ISpawnService::Spawn`.
  template <class T>
  static T& Spawn(const Template<T>& obj, Object* parent = nullptr) {
    return Service().Spawn(obj, parent);
  }
  template <class T>
  static T& Spawn(const Template<T>& obj, Vector2 position, Object* parent = nullptr) {
    return Service().Spawn(obj, position, parent);
  }

  /// Builds copies ahead, over the frames to come: see `PooledSpawnService::Reserve`.
  template <class T>
  static void Reserve(const Template<T>& obj, std::size_t count) {
    Service().Reserve(obj, count);
  }

  static void Despawn(Component& obj) { Service().Despawn(obj); }
  static void Despawn(Object& obj) { Service().Despawn(obj); }

  /// For what is made once, or never reused.
  static EngineSpawnService& EngineSpawner() { return PerRun<EngineSpawnService>(); }

 private:
  static PooledSpawnService& Service() { return PerRun<PooledSpawnService>(); }
};

/// A pooled component that goes back when `CleanUpSignal` is raised. Its `Init` calls `RegisterForDespawn`, and its
/// `ResetObject` calls `UnregisterFromDespawn`.
template <class CleanUpSignal = DespawnGameplayPooledObjects>
class PooledComponent : public Component, public virtual IReset, public virtual IPooledObject {
 public:
  void RegisterForDespawn() override {
    UnregisterFromDespawn();
    Signal::Get<CleanUpSignal>().AddListener(this, &PooledComponent::DespawnObject);
  }
  void DespawnObject() override { SpawnManager::Despawn(*this); }

 protected:
  void UnregisterFromDespawn() { Signal::Get<CleanUpSignal>().RemoveListener(this, &PooledComponent::DespawnObject); }
};

}  // namespace tavrin
