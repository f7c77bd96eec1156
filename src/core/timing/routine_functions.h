#pragma once

#include <functional>

#include "core/scenes/singleton.h"

namespace tavrin {

namespace VantrelObject {

/// The object that hosts components which belong to no scene. It is made on demand, and survives scene loads.
Object& MainObject();

}  // namespace VantrelObject

/// A component that adds itself to the host object when it is first asked for.
template <class T>
class AutoInstanstiate : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = InstanceSlot<T>();
    if (!instance) instance = VantrelObject::MainObject().Add<T>();
    return *instance;
  }
};

/// Delays for code that has no component to run a routine on. They cannot be stopped, and they run even if whoever
/// asked is gone: capture handles, not pointers.
class RoutineFunctions final : public AutoInstanstiate<RoutineFunctions> {
 public:
  using Action = std::function<void()>;
  using Check = std::function<bool()>;

  static void WaitFor(float time, Action action);
  static void WaitForRealtime(float time, Action action);
  static void WaitWhile(Check check, Action action);
  static void WaitUntil(Check check, Action action);
  /// Runs `action` now and at the end of each frame, for as long as `check` holds.
  static void WaitWhileUpdate(Check check, Action action);
  /// Calls `func` once a frame until it returns false.
  static void DoWhile(Check func);
  /// Runs `action` at the end of this frame.
  static void WaitForUpdate(Action action);
  static void WaitForPhysicsStep(Action action);

 private:
  static void After(Wait wait, Action action);
};

}  // namespace tavrin
