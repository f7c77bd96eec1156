#pragma once

#include "state/milestones/milestone.h"
#include "state/saves/saved_value.h"

namespace tavrin {

template <>
struct EnumTag<MilestoneStatus> {
  static constexpr std::string_view kTag = "MilestoneStatus";
};

/// Keeps a milestone's status in a save file. The milestone outlives it.
class MilestoneSavedValue final : public BaseSavedValue {
 public:
  MilestoneSavedValue(std::string id, BaseMilestone& milestone, InternalMergeMethod mergeMethod)
      : BaseSavedValue(std::move(id)), milestone(milestone), mergeMethod(mergeMethod) {}

  /// Starts the milestone from `Unfinished`, so that what is loaded decides.
  void Init(std::function<void()> valueChangedCallback) override;
  void ResetObject() override;
  StoredValue GetValue() const override { return StoredValue::Of(milestone.Status()); }
  void Merge(const StoredValue& value) override;

 private:
  BaseMilestone& milestone;
  InternalMergeMethod mergeMethod;
};

}  // namespace tavrin
