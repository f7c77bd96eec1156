#pragma once

#include <array>

#include "engine/run/handle.h"
#include "engine/time/routine.h"

namespace tavrin {

class Object;
enum class Keep;

/// A piece of behaviour on an object, which owns it. A constructor only stores its arguments: the object is known from
/// `Object::Add` on, and the rest of the template from `OnCreated` on.
///
/// The hooks are private here, so an override never calls this class's own.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnabled` and `OnDisabled`: enabled, on an object that is active in its hierarchy.
  bool IsActiveAndEnabled() const { return awake; }

  /// Runs `routine` to its first wait. It ends when the object is deactivated, but not when this component is only
  /// disabled. On an inactive object nothing is started.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// For a kind whose changes of activity something else derives from: each is counted (`Lifecycle::Changes`).
  void CountActivity() { countsActivity = true; }

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Run;

  /// Once, when its whole template or scene is built, whether the object is active or not.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, at the start of the first frame that finds it active and enabled. No step or update comes before it.
  virtual void OnStart() {}
  virtual void OnFixedStep() { Ignore(Tick::FixedStep); }
  virtual void OnUpdate() { Ignore(Tick::Update); }
  virtual void OnLateUpdate() { Ignore(Tick::LateUpdate); }
  virtual void OnDisabled() {}
  /// Everything that is destroyed in the same frame is still in memory.
  virtual void OnDestroyed() {}

  /// Its object has a new parent; its object's children have changed, or their order. Both come at once, active or not.
  virtual void OnParentChanged(Keep /*kept*/) {}
  virtual void OnChildrenChanged() {}

  /// These three reach every component on an active object.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  enum class Tick { FixedStep, Update, LateUpdate };
  static constexpr int kUnlisted = -1;
  static constexpr int kIgnored = -2;

  /// A hook that is not overridden takes itself off its list, so that plain components cost nothing in a frame.
  void Ignore(Tick tick);

  Object* object = nullptr;
  /// Its place in the list of each tick.
  std::array<int, 3> tickSlots{kUnlisted, kUnlisted, kUnlisted};
  bool enabled = true;
  bool created = false;
  bool awake = false;
  bool started = false;
  bool destroyed = false;
  bool hasRoutines = false;
  bool countsActivity = false;
};

}  // namespace tavrin
