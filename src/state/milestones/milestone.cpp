/*
 * Keeps a milestone's status in step with its checker, whose updates arrive at `UpdateValues`
 * between `Init` and `ResetObject`.
 */
#include "state/milestones/milestone.h"

namespace tavrin {

void BaseMilestone::Init() {
  checker->Init();
  checker->OnUpdated.AddListener(this, &BaseMilestone::UpdateValues);
  // Assigned directly, so a goal already met at the start becomes finished without
  // `statusChanged`.
  if (status == MilestoneStatus::Unfinished) status = GetStatus();
}

void BaseMilestone::ResetObject() {
  checker->ResetObject();
  checker->OnUpdated.RemoveListeners(this);
}

MilestoneStatus BaseMilestone::GetStatus() const {
  if (status != MilestoneStatus::Unfinished) return status;
  // The exact comparison works because the checker clamps its progress to 1.0.
  return checker->Progress() == 1 ? MilestoneStatus::Finished : MilestoneStatus::Unfinished;
}

float BaseMilestone::Progress() const { return status == MilestoneStatus::Unfinished ? checker->Progress() : 1.0f; }

void BaseMilestone::SetStatus(MilestoneStatus value) {
  // The new value is stored before listeners hear of it, and an equal value raises no event.
  if (std::exchange(status, value) != value) statusChanged.Dispatch();
}

void BaseMilestone::SetClaimed() {
  if (status == MilestoneStatus::Finished) SetStatus(MilestoneStatus::Claimed);
}

void BaseMilestone::Merge(MilestoneStatus remote, bool forceRemoteValue) {
  SetStatus(forceRemoteValue ? remote : std::max(status, remote));
}

void BaseMilestone::UpdateValues() {
  SetStatus(GetStatus());
  OnProgressChanged.Dispatch();
}

}  // namespace tavrin
