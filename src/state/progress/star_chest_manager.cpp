/*
 * Fills the star chest when a pack is completed, by more the more time was left, and pays its
 * stars on opening. PackCompleted reads the current level and both times from the progress
 * settings, so these must be stored before LevelPackCompletedSignal is sent. Changes of the fill
 * are passed on as StarChestProgressChangedSignal.
 */
#include "state/progress/star_chest_manager.h"

#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "state/progress/progress_settings.h"

namespace tavrin {

StarChestSettings::StarChestSettings() {
  const JsonField file = LoadTuning("star_chest");
  chestValue.SetValueSilently(file["stars"].AtLeast(0));
  minRewardValue.SetValueSilently(file["leastFill"].Within(0.0f, 1.0f));
  // Needs minRewardValue to be read already, as that is its lower bound and keeps the most from
  // falling below the least.
  maxRewardValue.SetValueSilently(file["mostFill"].Within(minRewardValue.GetValue(), 1.0f));
  rewardTimeCutoff.SetValueSilently(file["spareSecondsForMostFill"].AtLeast(0.0f));
  unlockID = file["unlockedWith"].As<UnlockableItem>();
}

void StarChestManager::OpenChest() {
  Signal::Get<AddStarSignal>().Dispatch(ChestValue());
  Signal::Get<StarChestOpenedSignal>().Dispatch();
  StarChestTuning().progress.SetValue(0);
}

void StarChestManager::InitManager() {
  StarChestTuning().progress.OnChange.AddListener(
      this, [](float fill) { Signal::Get<StarChestProgressChangedSignal>().Dispatch(fill); });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &StarChestManager::PackCompleted);
}

void StarChestManager::ResetObject() {
  StarChestTuning().progress.OnChange.RemoveListeners(this);
  Signal::Get<LevelPackCompletedSignal>().RemoveListeners(this);
}

void StarChestManager::PackCompleted() {
  StarChestSettings& chest = StarChestTuning();
  // The qualifier is needed: inside this class, plain Progress() is the chest's fill.
  const ProgressSettings& play = tavrin::Progress();
  if (!Unlockables().IsUnlocked(chest.unlockID, play.currentLevel.GetValue().PackIndex())) return;

  // A pack that ran over its time counts as having nothing to spare, and so earns the least.
  const float spare = std::max(play.allowedLevelTime.GetValue() - play.levelCompletionTime.GetValue(), 0.0f);
  const float speed = InverseLerp(0, chest.rewardTimeCutoff.GetValue(), spare);
  // With a least of 0.1, a most of 0.3 and a cutoff of 60 seconds, 30 spare seconds give a speed
  // of 0.5 and add 0.2.
  increased = std::min(MaxRewardValue(), Lerp(MinRewardValue(), MaxRewardValue(), speed));
  chest.progress.SetValue(std::min(Progress() + increased, 1.0f));
}

}  // namespace tavrin
