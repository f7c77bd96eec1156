/*
 * Keeps dots in step with what they stand for: a single trigger stores its state, while a
 * dependent one computes it from its children and passes their changes on.
 */
#include "core/events/notification_dot_trigger.h"

#include <algorithm>
#include <utility>

namespace tavrin {

void NotificationDotTrigger::SetTriggerValue(bool value) {
  // The new value is stored before the dispatch, so a listener that calls Triggered() already sees
  // it.
  if (std::exchange(triggered, value) != value) Dispatch(value);
}

bool NotificationDotDependentTrigger::Triggered() const {
  return std::ranges::any_of(dependentTrigger, [](const auto& child) { return child && child->Triggered(); });
}

void NotificationDotDependentTrigger::AddTrigger(INotificationDotTrigger& trigger) {
  dependentTrigger.emplace_back(trigger);
  trigger.AddListener(this, &NotificationDotDependentTrigger::OnChildChanged);
}

void NotificationDotDependentTrigger::RemoveTrigger(INotificationDotTrigger& trigger) {
  const auto found = std::ranges::find(dependentTrigger, &trigger, &Handle<INotificationDotTrigger>::Get);
  if (found != dependentTrigger.end()) dependentTrigger.erase(found);
  trigger.RemoveListener(this, &NotificationDotDependentTrigger::OnChildChanged);
}

}  // namespace tavrin
