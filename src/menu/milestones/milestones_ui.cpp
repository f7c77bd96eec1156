/*
 * Spawns the milestone boxes of the awards panel and keeps them in order. Milestone events only
 * set a flag; the sort runs when the menu signal reports a move to the awards screen with that
 * flag set, and once at the end of Init whatever the flag says. The boxes go back to the spawn
 * manager on a reset, so ResetObject has to let go of the listeners, the boxes and the dot
 * triggers together.
 */
#include "menu/milestones/milestones_ui.h"

#include "core/pooling/spawn_manager.h"
#include "core/signals/application_signals.h"
#include "menu/dots/notification_dot_ids.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/xp_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// The claimed last; before them the furthest first; equal ones in the order of the list.
auto SortKey(const MilestonesBox& box, std::size_t listed) {
  // Tuples compare from the left and false sorts before true, which sends the claimed to the end.
  // Progress is negated to put the larger first: 5 and 3 become -5 and -3.
  const BaseMilestone& milestone = *box.Milestone();
  return std::tuple(milestone.Status() == MilestoneStatus::Claimed, -milestone.Progress(), listed);
}

}  // namespace

void MilestonesUI::Init() {
  parentTrigger =
      &NotificationTriggerFactory::GetOrCreate<NotificationDotDependentTrigger>(NotificationDotIDs::AwardsMenu);
  notificationTrigger =
      &NotificationTriggerFactory::GetOrCreate<NotificationDotDependentTrigger>(NotificationDotIDs::MilestoneCategory);
  for (IntRewardMilestone* milestone : milestones) {
    MilestonesBox& box = SpawnManager::Spawn(MilestonesBoxTemplate(), &GetObject());
    box.GetObject().SetName(milestone->Name());
    box.Init(*milestone);
    milestonesBoxes.push_back(&box);
    milestone->OnProgressChanged.AddListener(this, &MilestonesUI::MarkMilestonesBoxesToBeSorted);
    milestone->OnStatusChanged().AddListener(this, &MilestonesUI::MarkMilestonesBoxesToBeSorted);
  }
  SortMilestoneBoxes();
  CheckUnlockStatus(LevelPackManager::GetLastestPackIndex());
  Signal::Get<MenuScreenSignal>().AddListener(this, &MilestonesUI::SortMilestoneBoxesIfMarked);
  XPManager::OnPlayerLevelChanged().AddListener(this, &MilestonesUI::CheckUnlockStatus);
}

void MilestonesUI::ResetObject() {
  for (IntRewardMilestone* milestone : milestones) {
    milestone->OnProgressChanged.RemoveListeners(this);
    milestone->OnStatusChanged().RemoveListeners(this);
  }
  // The member is emptied before the first despawn, so it holds no pointer to a box that has been
  // given back.
  for (MilestonesBox* box : std::exchange(milestonesBoxes, {})) SpawnManager::Despawn(*box);
  // Both pointers are null before Init and after a reset, so a second reset skips this.
  if (parentTrigger && notificationTrigger) parentTrigger->RemoveTrigger(*notificationTrigger);
  parentTrigger = notificationTrigger = nullptr;
  Signal::RemoveListeners<MenuScreenSignal>(this);
  XPManager::OnPlayerLevelChanged().RemoveListeners(this);
}

void MilestonesUI::SortMilestoneBoxesIfMarked(MenuScreen, MenuScreen to) {
  if (to == MenuScreen::Awards && needToSortMilestones) SortMilestoneBoxes();
}

void MilestonesUI::SortMilestoneBoxes() {
  needToSortMilestones = false;
  // The front box is named only inside decltype, which does not evaluate it, so a panel without
  // milestones gets through here.
  std::vector<std::pair<decltype(SortKey(*milestonesBoxes.front(), 0)), MilestonesBox*>> keyed;
  for (MilestonesBox* box : milestonesBoxes) {
    // The place is looked up in milestones, because milestonesBoxes has been rearranged by earlier
    // sorts and would not give ties their original order.
    const auto listed = std::ranges::find(milestones, box->Milestone()) - milestones.begin();
    keyed.emplace_back(SortKey(*box, static_cast<std::size_t>(listed)), box);
  }
  std::ranges::sort(keyed, {}, &decltype(keyed)::value_type::first);
  for (std::size_t i = 0; i < keyed.size(); ++i) milestonesBoxes[i] = keyed[i].second;
  for (std::size_t i = 0; i < milestonesBoxes.size(); ++i) {
    // Index 0 belongs to the banner that AddMilestonesPanel puts first in the column, so the first
    // box becomes sibling 1.
    milestonesBoxes[i]->GetObject().SetSiblingIndex(static_cast<int>(i) + 1);
  }
}

void MilestonesUI::CheckUnlockStatus(int) {
  isUnlocked = false;
  GetObject().SetActive(false);
}

MilestonesUI& AddMilestonesPanel(Object& parent, std::vector<IntRewardMilestone*> milestones) {
  Object& panel =
      Column({Banner(Keys::Milestones_Title, Tone::Green, 960)}, 24).Wide().Named("Milestones").AddTo(parent);
  return panel.Add<MilestonesUI>(std::move(milestones));
}

}  // namespace tavrin
