#pragma once

#include "core/data/printing.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/scenes/game_scenes_manager.h"
#include "engine/run/console.h"
#include "engine/run/run.h"

namespace tavrin {

/// The run's one `T`. Following the handle while there is none throws.
template <class T>
Handle<T>& InstanceSlot() {
  struct Slot {
    Handle<T> instance;
  };
  return PerRun<Slot>().instance;
}

namespace Common {

/// The base of the long-lived managers. It is the instance from its `Init` until it is destroyed, which resets it.
template <class T>
class Singleton : public Component, public virtual IReset {
 public:
  static Handle<T> Instance() { return InstanceSlot<T>(); }

  /// A second manager of the same class destroys its own object instead.
  void Init() {
    if (Instance().Get() == this) {
      Console::Error("Trying to Init Singleton (" + TypeName(typeid(T)) + ") twice.");
    } else if (Instance()) {
      GetObject().Destroy();
    } else {
      InstanceSlot<T>() = static_cast<T*>(this);
      GameScenesManager::MoveToCommonScene(GetObject());
      InitManager();
    }
  }

 private:
  virtual void InitManager() = 0;

  void OnDestroyed() final {
    if (Instance().Get() != this) return;
    InstanceSlot<T>() = nullptr;
    ResetObject();
  }
};

}  // namespace Common

namespace Helper {

/// The newest component of its class is the instance.
template <class T>
class Singleton : public Component {
 public:
  static Handle<T> Instance() { return InstanceSlot<T>(); }

 protected:
  virtual void Init() { InstanceSlot<T>() = static_cast<T*>(this); }

 private:
  void OnCreated() final { Init(); }
};

}  // namespace Helper

/// The base of the hub through which a scene's components find each other. It is the instance from its creation.
template <class T>
class ReferenceManager : public Component {
 public:
  enum class DuplicateResolveMethod { DoNothing, DestroyOld, DestroyNew };

  explicit ReferenceManager(DuplicateResolveMethod duplicateResolve = DuplicateResolveMethod::DoNothing,
                            bool dontDestroyOnLoad = false)
      : dontDestroyOnLoad(dontDestroyOnLoad), duplicateResolve(duplicateResolve) {}

  static Handle<T> Instance() { return InstanceSlot<T>(); }

 protected:
  /// An override calls this one.
  void OnCreated() override {
    if (Instance()) {
      if (duplicateResolve == DuplicateResolveMethod::DestroyNew) GetObject().Destroy();
      if (duplicateResolve != DuplicateResolveMethod::DestroyOld) return;
      Instance()->GetObject().Destroy();
    }
    InstanceSlot<T>() = static_cast<T*>(this);
    if (dontDestroyOnLoad) Scenes::KeepAcrossLoads(GetObject());
  }

 private:
  bool dontDestroyOnLoad;
  DuplicateResolveMethod duplicateResolve;
};

}  // namespace tavrin
