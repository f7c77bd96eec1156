#pragma once

#include <vector>

#include "core/events/notification_dot_trigger.h"
#include "core/game/game_state.h"
#include "menu/milestones/milestones_box.h"

namespace tavrin {

/// The panel of milestones for the awards screen: one box to a milestone, the unclaimed first and the furthest of those
/// first. It sorts only as the menu moves to the awards screen, so that nothing shifts under the player's finger.
class MilestonesUI final : public Component, public virtual IReset {
 public:
  /// The milestones outlive the panel; its first child stays ahead of the boxes.
  explicit MilestonesUI(std::vector<IntRewardMilestone*> milestones) : milestones(std::move(milestones)) {}

  void Init();
  void ResetObject() override;

  const std::vector<MilestonesBox*>& Boxes() const { return milestonesBoxes; }
  bool IsUnlocked() const { return isUnlocked; }

  void MarkMilestonesBoxesToBeSorted() { needToSortMilestones = true; }
  void SortMilestoneBoxesIfMarked(MenuScreen from, MenuScreen to);
  void SortMilestoneBoxes();
  /// No condition opens the panel yet, so it keeps it hidden; the boxes go on following their milestones.
  void CheckUnlockStatus(int level);

 private:
  std::vector<IntRewardMilestone*> milestones;
  std::vector<MilestonesBox*> milestonesBoxes;
  NotificationDotDependentTrigger* parentTrigger = nullptr;
  NotificationDotDependentTrigger* notificationTrigger = nullptr;
  bool needToSortMilestones = false;
  bool isUnlocked = false;
};

/// The panel, with a heading, under `parent`: a list of the game's milestones.
MilestonesUI& AddMilestonesPanel(Object& parent, std::vector<IntRewardMilestone*> milestones);

}  // namespace tavrin
