/*
 * Ties a milestone's status to its saved value: a status change is passed on through
 * InvokeValueChanged, and Merge puts a loaded status back into the milestone.
 */
#include "state/milestones/milestone_saved_value.h"

namespace tavrin {

void MilestoneSavedValue::Init(std::function<void()> valueChangedCallback) {
  // Set before the listener is added, so that this starting status is not passed on as a change.
  milestone.SetStatus(MilestoneStatus::Unfinished);
  BaseSavedValue::Init(std::move(valueChangedCallback));
  milestone.OnStatusChanged().AddListener(this, [this] { InvokeValueChanged(); });
}

void MilestoneSavedValue::ResetObject() {
  BaseSavedValue::ResetObject();
  milestone.OnStatusChanged().RemoveListeners(this);
}

void MilestoneSavedValue::Merge(const StoredValue& value) {
  const std::optional<MilestoneStatus> loaded = Loaded<MilestoneStatus>(value);
  if (!loaded) return;
  switch (mergeMethod) {
    case InternalMergeMethod::MergeInternally:
      return milestone.Merge(*loaded, false);
    case InternalMergeMethod::Local:
      return;
    case InternalMergeMethod::Remote:
      return milestone.Merge(*loaded, true);
  }
  // Reached only if mergeMethod holds a value outside the three cases, as each of them returns.
  ThrowMergeNotImplemented(static_cast<int>(mergeMethod));
}

}  // namespace tavrin
