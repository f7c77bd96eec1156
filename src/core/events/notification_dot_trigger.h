#pragma once

#include <vector>

#include "engine/run/event.h"

namespace tavrin {

/// Whether a menu button's dot shows. Listeners hear the state whenever it may have changed.
class INotificationDotTrigger : public Event<bool> {
 public:
  virtual ~INotificationDotTrigger() = default;
  virtual bool Triggered() const = 0;
};

class BaseNotificationDotTrigger : public Tracked, public INotificationDotTrigger {};

/// The dot of one thing. It notifies only when its state changes.
class NotificationDotTrigger final : public BaseNotificationDotTrigger {
 public:
  bool Triggered() const override { return triggered; }
  void Trigger() { SetTriggerValue(true); }
  void ResetTrigger() { SetTriggerValue(false); }
  void SetTriggerValue(bool value);

 private:
  bool triggered = false;
};

/// On while any child is. It notifies on every change of a child, but not when one is added or removed.
class NotificationDotDependentTrigger final : public BaseNotificationDotTrigger {
 public:
  bool Triggered() const override;
  void AddTrigger(INotificationDotTrigger& trigger);
  void RemoveTrigger(INotificationDotTrigger& trigger);

 private:
  void OnChildChanged() { Dispatch(Triggered()); }

  std::vector<Handle<INotificationDotTrigger>> dependentTrigger;
};

}  // namespace tavrin
